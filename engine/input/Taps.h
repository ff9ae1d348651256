#pragma once

#include <string>

class GameObject;

// A player's tap on one object: it runs the object's tap bindings only when the object is
// active in the hierarchy and its collider (world) or button (UI) is enabled.
struct TapOutcome {
    bool ran = false;
    std::string reason;  // why not, when it did not run
};

TapOutcome TapObject(GameObject& object);
// Whether a tap would reach the object, without running anything.
TapOutcome CanTap(const GameObject& object);
