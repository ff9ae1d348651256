#pragma once

#include <glm/vec2.hpp>
#include <string>

class Engine;
class GameObject;

// Where a player's finger goes to tap an object, and whether that tap lands on it: the
// projected centre of its box collider from the view camera, or the centre of its UI
// rectangle, then the same picking as any finger's tap.
struct TapAim {
    bool lands = false;
    glm::vec2 pointDp{0.0f};
    // Why it does not land: "inactive", "collider disabled", "its close-up is open already",
    // "not in view", "covered by /UI/HowTo" (the UI element or nearer collider that gets the
    // tap instead).
    std::string reason;
};

TapAim AimTap(const Engine& engine, const GameObject& object, glm::vec2 screenDp);
