#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class Engine;
class GameObject;
class PointerFeed;

// What a tap at a point of the screen lands on. UI comes first, topmost first: a button (an
// object with a Clickable, or the nearest one above the element hit) takes the tap, and any
// other visible UI picture that is a raycast target swallows it. Otherwise a ray from the view
// camera meets the nearest enabled box collider of an active object.
struct PickResult {
    GameObject* object = nullptr;    // what takes the tap; null: nothing does
    GameObject* landedOn = nullptr;  // the UI element or collider under the finger
    bool onWorld = false;  // the finger is on the world: on no UI, nor on what a canvas holds
};

PickResult PickAt(const Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp);

// Picks and runs the tap bindings of what was hit (with TapObject's checks).
void TapAt(Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp);

// One frame as every host runs it: the pointer's input and its taps (picked in order), then
// the frame itself.
void RunFrameWithPointer(Engine& engine, PointerFeed& pointer, glm::vec2 screenDp, double dt);

// Warnings for tap targets smaller than 48 dp on screen as the scene stands: UI buttons, and
// world colliders as the view camera sees them, each one a tap from here lands on.
std::vector<std::string> SmallTapTargets(const Engine& engine, glm::vec2 screenDp);
