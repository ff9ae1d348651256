/*
 * Places the canvas afresh from its render camera at Start and on each Update, carrying no state
 * from one frame to the next. Follow first derives a scale and position from the two fields of
 * view, then, if the layout holds the open panel, refines both from the panel's rectangle. The
 * transform is written last, because the stage's offset is read through it first.
 */
#include "engine/runtime/CanvasFollowsCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include "engine/input/ScreenFrame.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

namespace {
float HalfTan(float degrees) {
    // The clamp keeps the tangent above zero and finite, so the ratio Follow takes is usable for
    // any field.
    return std::tan(glm::radians(std::clamp(degrees, 1.0f, 179.0f)) * 0.5f);
}

const UiElement* Laid(const Engine& engine, const GameObject& object) {
    for (const UiElement& e : LayoutUi(engine, engine.ScreenDp()))
        if (e.object == &object) return &e;
    return nullptr;
}
}  // namespace

void CanvasFollowsCamera::Describe(ClassBuilder<CanvasFollowsCamera>& c) {
    c.Field("fieldOfView", &CanvasFollowsCamera::fieldOfView);
    c.Field("depth", &CanvasFollowsCamera::depth);
    c.Field("panel", &CanvasFollowsCamera::panel);
    c.Field("stage", &CanvasFollowsCamera::stage);
    c.Field("itemSize", &CanvasFollowsCamera::itemSize);
}
REGISTER_CLASS(CanvasFollowsCamera)

void CanvasFollowsCamera::Start() {
    // A Start run late in a frame comes after that frame's Updates, so the canvas is placed here
    // too.
    Follow();
}

void CanvasFollowsCamera::Update() {
    Follow();
}

bool CanvasFollowsCamera::PanelOpen(const Engine& engine) {
    for (Behaviour* b : engine.Behaviours())
        if (auto* f = dynamic_cast<CanvasFollowsCamera*>(b);
            f && f->panel && f->gameObject().ActiveInHierarchy() && f->panel->ActiveInHierarchy())
            return true;
    return false;
}

void CanvasFollowsCamera::Follow() {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->renderCamera) return;
    const Camera& camera = *canvas->renderCamera;
    const Transform& eye = camera.gameObject().transform();
    // A camera draws a thing's size over its distance at 1 / tan(half its field) dp a unit.
    float scale = fieldOfView > 0.0f ? HalfTan(camera.fieldOfView) / HalfTan(fieldOfView) : 1.0f;
    // With fields of 30 against 60 degrees the scale is about 0.46; at depth 2 the canvas moves
    // 1.07 ahead, and its point 2 ahead lands at 1.07 + 0.93 = 2 again.
    glm::vec3 at = eye.Position() + eye.Forward() * (depth * (1.0f - scale));
    const Engine& engine = Engine::Current();
    const UiElement* laid =
        panel && stage && panel->ActiveInHierarchy() ? Laid(engine, *panel) : nullptr;
    if (laid && itemSize > 0.0f) {
        const ScreenFrame frame = ScreenFrame::Of(engine, engine.ScreenDp());
        const float room = std::min(laid->rect.z, laid->rect.w) / (itemSize * frame.scale);
        // A 150 dp side for a 200 dp item gives 0.75; a roomier panel never enlarges it.
        scale *= std::min(1.0f, room);
        // The stage in the canvas's own frame, as the scene places it under the panel.
        const glm::vec3 onCanvas =
            glm::inverse(transform().LocalToWorld()) * glm::vec4(stage->transform().Position(), 1);
        glm::vec3 origin, ray;
        ViewProjection::Of(camera, engine, engine.ScreenDp())
            .Ray({laid->rect.x + laid->rect.z * 0.5f, laid->rect.y + laid->rect.w * 0.5f}, origin,
                 ray);
        // Dividing by the dot product makes depth count along the camera's axis, not along the
        // slanted ray.
        const glm::vec3 spot = origin + ray * (depth / glm::dot(ray, eye.Forward()));
        // Solved backwards: the stage's scaled, turned offset added to this position gives the
        // spot.
        at = spot - eye.Rotation() * (onCanvas * scale);
    }
    transform().SetLocalScale(glm::vec3(scale));
    transform().SetPosition(at);
    transform().SetRotation(eye.Rotation());
}
