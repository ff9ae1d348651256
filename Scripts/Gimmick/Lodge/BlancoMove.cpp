/*
 * Plays a timed bird performance as a routine. OnClickBird starts BirdFly and keeps its handle,
 * BirdFly alternates waits with the birds' event lists, and StopBird uses the handle to end it.
 * For each bird there are three separate members: bird1 is the object, birdOne its animation
 * player and Bird1 its event list.
 */
#include "Scripts/Gimmick/Lodge/BlancoMove.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void BlancoMove::Describe(ClassBuilder<BlancoMove>& c) {
    c.Field("bird1", &BlancoMove::bird1).Required();
    c.Field("bird2", &BlancoMove::bird2).Required();
    c.Field("bird3", &BlancoMove::bird3).Required();
    c.Field("birdOne", &BlancoMove::birdOne).Required();
    c.Field("birdTwo", &BlancoMove::birdTwo).Required();
    c.Field("birdThree", &BlancoMove::birdThree).Required();
    c.Field("Bird1", &BlancoMove::Bird1);
    c.Field("Bird2", &BlancoMove::Bird2);
    c.Field("Bird3", &BlancoMove::Bird3);
    c.Operation("OnClickBird", &BlancoMove::OnClickBird);
    c.Operation("StopBird", &BlancoMove::StopBird);
    c.Routine("BirdFly", &BlancoMove::BirdFly);
}
REGISTER_CLASS(BlancoMove)

void BlancoMove::OnClickBird() {
    // The routine is found by name, so this string must stay the same as the one given to
    // c.Routine in Describe.
    _someCoroutine = StartRoutine("BirdFly");
}

void BlancoMove::StopBird() {
    if (!_someCoroutine) return;
    StopRoutine(_someCoroutine);
    // Ending the routine only prevents later event lists from being invoked; the animation players
    // are stopped separately, before the rotations are reset.
    for (Animation* bird : {birdOne, birdTwo, birdThree}) bird->Stop();
    for (GameObject* bird : {bird1, bird2, bird3})
        bird->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
}

// Counted from the start, the waits add up to calls at about 0.5, 2, 3.5, 5, 6.5 and 8 seconds.
Routine BlancoMove::BirdFly() {
    co_await WaitSeconds(0.5);
    Bird3.Invoke();
    co_await WaitSeconds(1.5);
    Bird1.Invoke();
    co_await WaitSeconds(1.5);
    Bird2.Invoke();
    co_await WaitSeconds(1.5);
    Bird3.Invoke();
    co_await WaitSeconds(1.5);
    Bird2.Invoke();
    co_await WaitSeconds(1.5);
    Bird1.Invoke();
}
