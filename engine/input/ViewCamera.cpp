/*
 * Picks the camera to see through, turns its pose and lens into view and projection matrices, and
 * converts between screen points and world rays with them. Of has to fill the matrices, eye and
 * screen size before Ray or Project gives a useful answer. Both conversions use the same matrices,
 * so an offset such as the pan shifts them together.
 */
#include "engine/input/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/ScreenFrame.h"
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

ViewProjection ViewProjection::Of(const Camera& camera, glm::vec2 screenDp,
                                  const ScreenFrame& frame, float panDp) {
    ViewProjection vp;
    const Transform& t = camera.gameObject().transform();
    vp.eye = t.Position();
    glm::mat4 world = glm::translate(glm::mat4(1.0f), vp.eye) * glm::mat4_cast(t.Rotation());
    // The view matrix undoes the camera's turn and move; the object's scale is left out, so view
    // distances equal world distances.
    vp.view = glm::inverse(world);
    vp.screenDp = screenDp;
    const glm::vec2 screen = glm::max(screenDp, glm::vec2(1.0f));
    float nearClip = camera.nearClip > 0 ? camera.nearClip : 0.01f;
    float farClip = camera.farClip > nearClip ? camera.farClip : nearClip + 1.0f;
    // dp per unit of tangent off the axis: the reference's, at the frame's scale.
    const float referenceTan =
        std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    // With a 60 degree field, a reference height of 844 and scale 1, this is 844 / (2 * 0.577),
    // about 731 dp. A screen 1000 dp high then gets a fovY of about 69 degrees: more world, at the
    // same size.
    const float dpPerTan = camera.scaleWithScreen
                               ? frame.scale * ScreenFrame::kReference.y / (2.0f * referenceTan)
                               : screen.y / (2.0f * referenceTan);
    const float fovY = 2.0f * std::atan(screen.y / (2.0f * dpPerTan));
    // Our frame is left-handed with the camera looking along +z.
    vp.projection = glm::perspectiveLH_NO(fovY, screen.x / screen.y, nearClip, farClip);
    // The axis goes through the middle of the game's area, not of the screen.
    const glm::vec2 centre = camera.scaleWithScreen
                                 ? glm::vec2(frame.game.x + frame.game.z * 0.5f,
                                             frame.game.y + frame.game.w * 0.5f + panDp)
                                 : screen * 0.5f;
    // Column 2 is multiplied by view depth, which is also the clip w, so after the divide this is
    // a constant shift at every depth. With a centre at 220 of 400 dp it is 0.1. The y term has
    // the opposite sign because dp run downwards.
    vp.projection[2][0] += 2.0f * centre.x / screen.x - 1.0f;
    vp.projection[2][1] += 1.0f - 2.0f * centre.y / screen.y;
    return vp;
}

ViewProjection ViewProjection::Of(const Camera& camera, const Engine& engine, glm::vec2 screenDp) {
    const ScreenFrame frame = ScreenFrame::Of(engine, screenDp);
    return Of(camera, screenDp, frame, engine.Pan().OffsetFor(camera, frame));
}

void ViewProjection::Ray(glm::vec2 pointDp, glm::vec3& origin, glm::vec3& direction) const {
    glm::vec2 ndc(2.0f * pointDp.x / screenDp.x - 1.0f, 1.0f - 2.0f * pointDp.y / screenDp.y);
    glm::mat4 inverse = glm::inverse(projection * view);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    origin = eye;
    direction = glm::normalize(b - a);
}

bool ViewProjection::Project(const glm::vec3& world, glm::vec2& pointDp) const {
    glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    // Clip w is the depth in front of the camera; dividing by a negative one would mirror the
    // point onto the screen. pointDp is left untouched here.
    if (clip.w <= 1e-6f) return false;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    pointDp = {(ndc.x + 1.0f) * 0.5f * screenDp.x, (1.0f - ndc.y) * 0.5f * screenDp.y};
    return true;
}
