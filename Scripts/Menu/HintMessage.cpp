/*
 * Registers the tag component and exposes its type field, so that a scene can set it.
 */
#include "Scripts/Menu/HintMessage.h"

#include "platform/Registry.h"

void HintMessage::Describe(ClassBuilder<HintMessage>& c) {
    c.Field("type", &HintMessage::type);
}
REGISTER_CLASS(HintMessage)
