/*
 * Keeps a running total from button presses and plays a timed show in which the lamp comes on and
 * the curtain fades. Describe registers the fields and calls that scene files use by name, and
 * StartShow keeps the handle that StopShow needs.
 */
#include "demo/DemoPanel.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Tween.h"

void DemoPanel::Describe(ClassBuilder<DemoPanel>& c) {
    c.Field("total", &DemoPanel::total).Required();
    c.Field("curtain", &DemoPanel::curtain).Required();
    c.Field("lamp", &DemoPanel::lamp).Required();
    c.Field("pushButton", &DemoPanel::pushButton);
    c.Operation("Press", &DemoPanel::Press);
    c.Operation("StartShow", &DemoPanel::StartShow);
    c.Operation("StopShow", &DemoPanel::StopShow);
    c.Routine("Show", &DemoPanel::Show);
}
REGISTER_CLASS(DemoPanel)

void DemoPanel::Awake() {
    Debug::Log("demo: panel created");
}

void DemoPanel::Start() {
    Debug::Log("demo: panel first active");
}

// The sound is skipped without an AudioSource; presses of 2, then 5, show "2", then "7".
void DemoPanel::Press(int value) {
    if (auto* source = gameObject().GetComponent<AudioSource>()) source->PlayOneShot(pushButton);
    sum_ += value;
    total->text = std::to_string(sum_);
    Debug::Log("demo: pressed " + std::to_string(value) + ", total " + std::to_string(sum_));
}

void DemoPanel::StartShow() {
    show_ = StartRoutine("Show");
}

void DemoPanel::StopShow() {
    if (show_) StopRoutine(show_);
}

// The lamp lights after 0.5 seconds and the fade starts at 1.5; nothing awaits the fade.
Routine DemoPanel::Show() {
    Debug::Log("demo: show begins");
    co_await WaitSeconds(0.5);
    Debug::Log("demo: lamp on");
    lamp->SetActive(true);
    co_await WaitSeconds(1.0);
    Debug::Log("demo: curtain fades");
    Tween::Alpha(*curtain, 0.0f, 0.25f, [] { Debug::Log("demo: curtain gone"); });
}
