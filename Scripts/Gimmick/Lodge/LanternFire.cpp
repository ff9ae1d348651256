/*
 * Runs a timed light show: a click starts the BirdFly routine and keeps its handle, which StopBird
 * needs to end it.
 */
#include "Scripts/Gimmick/Lodge/LanternFire.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

void LanternFire::Describe(ClassBuilder<LanternFire>& c) {
    c.Field("yellow", &LanternFire::yellow).Required();
    c.Field("black", &LanternFire::black).Required();
    c.Field("green", &LanternFire::green).Required();
    c.Operation("OnClickBird", &LanternFire::OnClickBird);
    c.Operation("StopBird", &LanternFire::StopBird);
    c.Routine("BirdFly", &LanternFire::BirdFly);
}
REGISTER_CLASS(LanternFire)

void LanternFire::Start() {
    AllOut();
}

void LanternFire::AllOut() {
    yellow->SetActive(false);
    black->SetActive(false);
    green->SetActive(false);
}

void LanternFire::OnClickBird() {
    _someCoroutine = StartRoutine("BirdFly");
}

void LanternFire::StopBird() {
    if (!_someCoroutine) return;
    StopRoutine(_someCoroutine);
    // A stopped routine never reaches its own SetActive(false), so the lit object has to be put
    // out here.
    AllOut();
}

// Half a second dark, then six one-second lights, 6.5 seconds in all. Each light goes off in the
// same step that lights the next, so one show never has two on.
Routine LanternFire::BirdFly() {
    co_await WaitSeconds(0.5);
    black->SetActive(true);
    co_await WaitSeconds(1.0);
    black->SetActive(false);
    green->SetActive(true);
    co_await WaitSeconds(1.0);
    green->SetActive(false);
    yellow->SetActive(true);
    co_await WaitSeconds(1.0);
    yellow->SetActive(false);
    green->SetActive(true);
    co_await WaitSeconds(1.0);
    green->SetActive(false);
    black->SetActive(true);
    co_await WaitSeconds(1.0);
    black->SetActive(false);
    yellow->SetActive(true);
    co_await WaitSeconds(1.0);
    yellow->SetActive(false);
}
