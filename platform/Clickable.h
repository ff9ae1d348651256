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

    // Game time of the last tap that ran the bindings. Every host draws the button (and a
    // world object its meshes) pressed for a moment after it, so a tap is seen to land.
    static constexpr double kPressedSeconds = 0.15;
    double pressedAt = -1.0e9;
    bool ShowsPressed(double now) const {
        return now >= pressedAt && now - pressedAt < kPressedSeconds;
    }
};
