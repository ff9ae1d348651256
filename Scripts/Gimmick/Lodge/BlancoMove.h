#pragma once

#include "platform/Behaviour.h"
#include "platform/EventList.h"
#include "platform/Routine.h"

class Animation;
class GameObject;
template <class T>
class ClassBuilder;

// Three birds that perform in a fixed order after a tap: the flight invokes each bird's event
// list in turn, 3, 1, 2, 3, 2, 1, the first half a second after the tap and each next one 1.5 s
// later. A tap during a flight starts another beside it; StopBird stops only the latest.
class BlancoMove : public Behaviour {
  public:
    static const char* ClassName() { return "BlancoMove"; }
    static void Describe(ClassBuilder<BlancoMove>& c);

    GameObject* bird1 = nullptr;
    GameObject* bird2 = nullptr;
    GameObject* bird3 = nullptr;
    Animation* birdOne = nullptr;
    Animation* birdTwo = nullptr;
    Animation* birdThree = nullptr;
    EventList Bird1;
    EventList Bird2;
    EventList Bird3;
    RoutineHandle _someCoroutine;  // the flight started last; none before the first tap

    void OnClickBird();
    // Stops the latest flight, stops the three birds' animations and sets them back on their
    // perches (-90 degrees about their x axis); before any tap it does nothing.
    void StopBird();
    Routine BirdFly();
};
