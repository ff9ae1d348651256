#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class Camera;
class Engine;

// The light a view is drawn in, as the world shaders take it.
struct SceneLight {
    // w 0: the direction towards a far light; w 1: the position of a point light.
    glm::vec4 toLight{0.0f, 1.0f, 0.0f, 0.0f};
    glm::vec3 color{0.5f};  // already times its intensity
    glm::vec3 ambient{0.5f};
    float range = 1.0e6f;
    bool IsPoint() const { return toLight.w > 0.5f; }
};

// The Light on the camera's own object, else the enabled Light on an active object nearest to
// the camera (a room's own light, when rooms stand apart), else a soft light from over the
// viewer's shoulder that keeps the faces turned to the player bright.
SceneLight LightFor(const Engine& engine, const Camera& camera);
