#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

class Engine;
class GameObject;

// Everything a tap from the current camera lands on (AimTap), UI first, topmost first, then
// the world's nearest first: what `print tappable` lists.
struct TapTarget {
    const GameObject* object = nullptr;
    glm::vec4 rect{0.0f};  // x, y of the top left, width, height in dp
    bool ui = false;
    float order = 0.0f;  // UI: topmost first; world: distance from the camera
};

std::vector<TapTarget> ListTapTargets(const Engine& engine, glm::vec2 screenDp);

// The screen rectangle (dp) of the projected corners of an object's box collider from the view
// camera as the engine's screen stands, and the distance of its centre; false when it has no
// collider, or part of it is behind the camera.
bool ColliderScreenRect(const Engine& engine, const GameObject& object, glm::vec2 screenDp,
                        glm::vec4& rect, float& distance);
