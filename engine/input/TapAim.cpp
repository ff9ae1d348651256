/*
 * Finds the point a finger would aim at for one object and tells whether a tap there reaches it.
 * The object must first pass CanTap; then AimPoint gives the point, which has to be on the screen,
 * and PickAt runs there as for a real touch. The first test that fails sets the reason and ends
 * the work, so their order decides what is reported.
 */
#include "engine/input/TapAim.h"

#include <glm/mat4x4.hpp>

#include "engine/input/ColliderShapes.h"
#include "engine/input/Picking.h"
#include "engine/input/Taps.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/BoxCollider.h"
#include "platform/RectTransform.h"

namespace {
bool OnScreen(glm::vec2 p, glm::vec2 screenDp) {
    // The far edges are outside: on a screen 390 wide, x = 389.9 is on it and x = 390 is not.
    return p.x >= 0 && p.y >= 0 && p.x < screenDp.x && p.y < screenDp.y;
}

// The point a finger aims at; false when the player cannot see the object at all.
bool AimPoint(const Engine& engine, const GameObject& object, glm::vec2 screenDp,
              glm::vec2& point) {
    if (object.GetComponent<RectTransform>()) {
        for (const UiElement& e : LayoutUi(engine, screenDp))
            if (e.object == &object) {
                // A rectangle at 10, 20 of size 100 by 40 is aimed at in 60, 40.
                point = glm::vec2(e.rect.x + e.rect.z * 0.5f, e.rect.y + e.rect.w * 0.5f);
                return true;
            }
        return false;  // under no canvas that is drawn
    }
    const auto* box = object.GetComponent<BoxCollider>();
    const Camera* camera = FindViewCamera(engine);
    if (!box || !camera) return false;
    glm::vec3 centre =
        glm::vec3(object.transform().LocalToWorld() * glm::vec4(ColliderAimPoint(*box), 1.0f));
    return ViewProjection::Of(*camera, engine, screenDp).Project(centre, point);
}
}  // namespace

TapAim AimTap(const Engine& engine, const GameObject& object, glm::vec2 screenDp) {
    TapAim aim;
    TapOutcome can = CanTap(engine, object);
    if (!can.ran) {
        aim.reason = can.reason;
        return aim;
    }
    if (!AimPoint(engine, object, screenDp, aim.pointDp) || !OnScreen(aim.pointDp, screenDp)) {
        aim.reason = "not in view";
        return aim;
    }
    PickResult hit = PickAt(engine, aim.pointDp, screenDp);
    if (hit.object == &object) {
        aim.lands = true;
    } else if (GameObject* cover = hit.object ? hit.object : hit.landedOn) {
        aim.reason = "covered by " + cover->Path();
    } else {
        aim.reason = "not in view";
    }
    return aim;
}
