/*
 * Logs when the lamp is created and when it first becomes active.
 */
#include "demo/DemoLamp.h"

#include "platform/Debug.h"

void DemoLamp::Describe(ClassBuilder<DemoLamp>&) {}
REGISTER_CLASS(DemoLamp)

void DemoLamp::Awake() {
    Debug::Log("demo: lamp created");
}

void DemoLamp::Start() {
    Debug::Log("demo: lamp first active");
}
