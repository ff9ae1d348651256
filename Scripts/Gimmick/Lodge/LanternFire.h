#pragma once

#include "platform/Behaviour.h"
#include "platform/Routine.h"

class GameObject;
template <class T>
class ClassBuilder;

// A lantern that flashes its three lights one at a time after a tap, each for a second, in the
// hut door's order: black, green, yellow, green, black, yellow. A tap during the show starts
// another beside it, so lights can overlap until the first ends; StopBird stops only the latest
// and puts every light out.
class LanternFire : public Behaviour {
  public:
    static const char* ClassName() { return "LanternFire"; }
    static void Describe(ClassBuilder<LanternFire>& c);

    GameObject* yellow = nullptr;
    GameObject* black = nullptr;
    GameObject* green = nullptr;
    RoutineHandle _someCoroutine;  // the show started last; none before the first tap

    void Start() override;
    void OnClickBird();
    void StopBird();
    Routine BirdFly();

  private:
    void AllOut();
};
