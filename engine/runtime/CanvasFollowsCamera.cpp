#include "engine/runtime/CanvasFollowsCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

namespace {
float HalfTan(float degrees) {
    return std::tan(glm::radians(std::clamp(degrees, 1.0f, 179.0f)) * 0.5f);
}
}  // namespace

void CanvasFollowsCamera::Describe(ClassBuilder<CanvasFollowsCamera>& c) {
    c.Field("fieldOfView", &CanvasFollowsCamera::fieldOfView);
    c.Field("depth", &CanvasFollowsCamera::depth);
}
REGISTER_CLASS(CanvasFollowsCamera)

void CanvasFollowsCamera::Start() {
    Follow();
}

void CanvasFollowsCamera::Update() {
    Follow();
}

void CanvasFollowsCamera::Follow() {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->renderCamera) return;
    const Camera& camera = *canvas->renderCamera;
    const Transform& eye = camera.gameObject().transform();
    // A camera draws a thing's size over its distance at 1 / tan(half its field) dp a unit.
    const float scale =
        fieldOfView > 0.0f ? HalfTan(camera.fieldOfView) / HalfTan(fieldOfView) : 1.0f;
    transform().SetLocalScale(glm::vec3(scale));
    transform().SetPosition(eye.Position() + eye.Forward() * (depth * (1.0f - scale)));
    transform().SetRotation(eye.Rotation());
}
