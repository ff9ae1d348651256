#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

template <class T>
class ClassBuilder;

// What a tap on this object does. A world object is tappable while its BoxCollider is enabled;
// a UI object (one with a RectTransform) while this component is enabled.
class Clickable : public Component {
  public:
    static const char* ClassName() { return "Clickable"; }
    static void Describe(ClassBuilder<Clickable>& c);

    bool enabled = true;
    EventList onClick;
};
