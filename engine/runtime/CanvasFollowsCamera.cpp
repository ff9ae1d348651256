/*
 * Copies the render camera's position and rotation onto the canvas's own object, at start and on
 * every update.
 */
#include "engine/runtime/CanvasFollowsCamera.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

void CanvasFollowsCamera::Describe(ClassBuilder<CanvasFollowsCamera>&) {}
REGISTER_CLASS(CanvasFollowsCamera)

void CanvasFollowsCamera::Start() {
    Follow();
}

void CanvasFollowsCamera::Update() {
    Follow();
}

void CanvasFollowsCamera::Follow() {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    // Without a canvas or render camera the transform stays as it was; a camera assigned later is
    // picked up next update.
    if (!canvas || !canvas->renderCamera) return;
    const Transform& camera = canvas->renderCamera->gameObject().transform();
    transform().SetPosition(camera.Position());
    transform().SetRotation(camera.Rotation());
}
