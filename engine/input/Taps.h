#pragma once

#include <string>

class Engine;
class GameObject;

// A player's tap on one object: it runs the object's tap bindings only when the object is
// active in the hierarchy and its collider (world) or button (UI) is enabled, and when they
// would not open the close-up the player is already looking through (that would only stack the
// same view once more, one more back to leave it).
struct TapOutcome {
    bool ran = false;
    std::string reason;  // why not, when it did not run
};

TapOutcome TapObject(const Engine& engine, GameObject& object);
// Whether a tap would reach the object, without running anything.
TapOutcome CanTap(const Engine& engine, const GameObject& object);
