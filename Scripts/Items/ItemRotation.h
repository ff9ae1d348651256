#pragma once

#include "platform/Behaviour.h"

class Transform;

template <class T>
class ClassBuilder;

// Turns the inspected object with a drag, so that its side facing the viewer follows the
// pointer.
class ItemRotation : public Behaviour {
  public:
    static const char* ClassName() { return "ItemRotation"; }
    static void Describe(ClassBuilder<ItemRotation>& c);

    Transform* zoomObjParent = nullptr;  // what is turned
    Transform* canvas = nullptr;         // whose orientation gives the screen's up and right
    float speed = 30.0f;                 // degrees per unit of pointer travel

    void Update() override;
};
