#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Camera;
class Engine;
struct ScreenFrame;

// The camera the player sees through: the enabled camera on an active object with the highest
// depth (among equals the first to join the scene: file order, later additions after). Null
// when the scene has none.
Camera* FindViewCamera(const Engine& engine);

// A camera's projection onto a screen of the given size in dp (y down from the top left).
struct ViewProjection {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec2 screenDp{1.0f};

    // The world at the frame's scale, centred on the middle of its game area (moved down by
    // panDp): what the camera's field of view shows across the reference's 844 dp height, each
    // screen shows at the size it has against the UI there, more or less of it around as the
    // screen's shape allows; a screen too short for all of it shows a window that the player
    // pans (WorldPan).
    static ViewProjection Of(const Camera& camera, glm::vec2 screenDp, const ScreenFrame& frame,
                             float panDp = 0.0f);
    // As the engine's screen stands: its safe area, banners and the player's pan.
    static ViewProjection Of(const Camera& camera, const Engine& engine, glm::vec2 screenDp);

    // The world ray through a point of the screen (direction of unit length).
    void Ray(glm::vec2 pointDp, glm::vec3& origin, glm::vec3& direction) const;
    // Screen point in dp of a world point; false when it is behind the camera.
    bool Project(const glm::vec3& world, glm::vec2& pointDp) const;
};
