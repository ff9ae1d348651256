/*
 * Picks the camera the player looks through and converts between world points and screen points in
 * dp. Of builds the matrices for one camera and screen size; Project goes from world to screen and
 * Ray the other way. Both map the screen to -1..1 with y turned over, so a change to one mapping
 * needs the same change in the other.
 */
#include "engine/input/ViewCamera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Camera.h"

Camera* FindViewCamera(const Engine& engine) {
    Camera* best = nullptr;
    engine.Index().ForEach<Camera>(SceneIndex::kCamera, [&best](Camera& cam) {
        if (cam.enabled && (!best || cam.depth > best->depth) && SceneIndex::Live(cam.gameObject()))
            best = &cam;
    });
    return best;
}

ViewProjection ViewProjection::Of(const Camera& camera, glm::vec2 screenDp) {
    ViewProjection vp;
    const Transform& t = camera.gameObject().transform();
    vp.eye = t.Position();
    // Scale is left out, so a scaled camera object does not stretch the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), vp.eye) * glm::mat4_cast(t.Rotation());
    vp.view = glm::inverse(world);
    vp.screenDp = screenDp;
    float aspect = screenDp.y > 0 ? screenDp.x / screenDp.y : 1.0f;
    // Forces 0 < near < far, as the projection divides by their difference: clips of 0 and 0
    // become 0.01 and 1.01.
    float nearClip = camera.nearClip > 0 ? camera.nearClip : 0.01f;
    float farClip = camera.farClip > nearClip ? camera.farClip : nearClip + 1.0f;
    // Our frame is left-handed with the camera looking along +z.
    vp.projection =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, nearClip, farClip);
    return vp;
}

void ViewProjection::Ray(glm::vec2 pointDp, glm::vec3& origin, glm::vec3& direction) const {
    // On a 360 by 640 screen, (180, 320) gives (0, 0) and the top left corner gives (-1, 1).
    glm::vec2 ndc(2.0f * pointDp.x / screenDp.x - 1.0f, 1.0f - 2.0f * pointDp.y / screenDp.y);
    glm::mat4 inverse = glm::inverse(projection * view);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    // Starts at the eye and not on the near plane, so distances along the ray count from the
    // camera.
    origin = eye;
    direction = glm::normalize(b - a);
}

bool ViewProjection::Project(const glm::vec3& world, glm::vec2& pointDp) const {
    glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    // Here w is the depth along the view direction; at zero the division fails, and below it the
    // point would come out mirrored.
    if (clip.w <= 1e-6f) return false;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    pointDp = {(ndc.x + 1.0f) * 0.5f * screenDp.x, (1.0f - ndc.y) * 0.5f * screenDp.y};
    return true;
}
