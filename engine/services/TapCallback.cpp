/*
 * Registers Run by name, so that a Binding can find it.
 */
#include "engine/services/TapCallback.h"

#include "platform/Registry.h"

void TapCallback::Describe(ClassBuilder<TapCallback>& c) {
    c.Operation("Run", &TapCallback::Run);
}
REGISTER_CLASS(TapCallback)
