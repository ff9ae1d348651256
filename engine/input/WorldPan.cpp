/*
 * Keeps one vertical pan offset together with the camera and pose it was made for. Follow turns
 * drags and wheel input into moves, Set stores them clamped, and OffsetFor hands the offset to the
 * projection while the pose still matches.
 */
#include "engine/input/WorldPan.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/input/Picking.h"
#include "engine/input/ScreenFrame.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/CanvasFollowsCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

float WorldPan::Reach(const ScreenFrame& frame) {
    // Half the height that does not fit: 844 dp at scale 1 in a 700 dp game area gives 72 either
    // way.
    return std::max(0.0f, (ScreenFrame::kReference.y * frame.scale - frame.game.w) * 0.5f);
}

bool WorldPan::Panned(const Camera& camera) const {
    const Transform& t = camera.gameObject().transform();
    // The comparison is exact, so the slightest camera movement makes the offset count as 0.
    return camera_ == &camera && t.Position() == eye_ && t.Rotation() == rotation_;
}

float WorldPan::OffsetFor(const Camera& camera, const ScreenFrame& frame) const {
    if (!camera.scaleWithScreen || !Panned(camera)) return 0.0f;
    const float reach = Reach(frame);
    // Clamped again because the frame may have changed since Set.
    return std::clamp(offset_, -reach, reach);
}

void WorldPan::Set(const Camera& camera, const ScreenFrame& frame, float offsetDp) {
    const Transform& t = camera.gameObject().transform();
    camera_ = &camera;
    eye_ = t.Position();
    rotation_ = t.Rotation();
    const float reach = Reach(frame);
    offset_ = std::clamp(offsetDp, -reach, reach);
}

void WorldPan::MoveBy(const Camera& camera, const ScreenFrame& frame, float dyDp) {
    Set(camera, frame, OffsetFor(camera, frame) + dyDp);
}

void WorldPan::Follow(Engine& engine, const InputState& input, glm::vec2 screenDp) {
    float move = 0.0f;
    if (input.dragDp.y != 0.0f) {
        // The pick is made once per hold, at its starting point, so a drag keeps its owner
        // wherever the finger goes.
        if (input.hold != hold_) {
            hold_ = input.hold;
            holdOnWorld_ = PickAt(engine, input.holdStartDp, screenDp).onWorld;
        }
        if (holdOnWorld_) move += input.dragDp.y;
    }
    if (input.wheelDp != 0.0f && PickAt(engine, input.pointerDp, screenDp).onWorld)
        move += input.wheelDp;
    // An open zoom view owns the drags: they turn its item, and the world stays behind it.
    if (move == 0.0f || CanvasFollowsCamera::PanelOpen(engine)) return;
    if (const Camera* camera = FindViewCamera(engine))
        MoveBy(*camera, ScreenFrame::Of(engine, screenDp), move);
}
