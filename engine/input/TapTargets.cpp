/*
 * Gathers the objects a tap would land on, each with its screen rectangle. UI candidates come from
 * LayoutUi and world candidates from a walk of the active scene objects; both must pass AimTap,
 * which drops covered and disabled ones. A single sort then orders the joined list.
 */
#include "engine/input/TapTargets.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/input/TapAim.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace {
void Visit(const GameObject& o, std::vector<const GameObject*>& out) {
    // Stopping here leaves out the whole subtree as well.
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    out.push_back(&o);
    for (const auto& child : o.Children()) Visit(*child, out);
}

// The screen rectangle of a collider's projected corners; false when part of it is behind
// the camera.
bool WorldRect(const GameObject& o, const ViewProjection& vp, glm::vec4& rect, float& distance) {
    const auto* box = o.GetComponent<BoxCollider>();
    if (!box) return false;
    const glm::mat4 world = o.transform().LocalToWorld();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: i = 5 gives (1, -1, 1), so a size of (2, 4, 6)
        // adds (1, -2, 3) to the centre.
        const glm::vec3 corner =
            box->center +
            box->size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        glm::vec2 p;
        // One corner that does not project rejects the box, and rect and distance then stay as the
        // caller had them.
        if (!vp.Project(glm::vec3(world * glm::vec4(corner, 1.0f)), p)) return false;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    distance = glm::length(glm::vec3(world * glm::vec4(box->center, 1.0f)) - vp.eye);
    return true;
}
}  // namespace

bool ColliderScreenRect(const Engine& engine, const GameObject& object, glm::vec2 screenDp,
                        glm::vec4& rect, float& distance) {
    const Camera* camera = FindViewCamera(engine);
    return camera &&
           WorldRect(object, ViewProjection::Of(*camera, engine, screenDp), rect, distance);
}

std::vector<TapTarget> ListTapTargets(const Engine& engine, glm::vec2 screen) {
    std::vector<TapTarget> targets;
    // A copy, not a reference: AimTap can call LayoutUi again inside the loop, and the list that
    // returns is good only until the next call.
    const std::vector<UiElement> layout = LayoutUi(engine, screen);
    // A scene object under a canvas (the zoom view's item, a close-up's keys) is laid out with
    // the canvas's whole rectangle but is tapped where it is drawn: the world's list has it.
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].object->GetComponent<RectTransform>() &&
            AimTap(engine, *layout[i].object, screen).lands)
            targets.push_back({layout[i].object, layout[i].rect, true,
                               -static_cast<float>(i)});  // drawn last is on top
    const Camera* camera = FindViewCamera(engine);
    std::vector<const GameObject*> objects;
    for (const auto& root : engine.Roots()) Visit(*root, objects);
    for (const GameObject* o : objects) {
        // Objects with a RectTransform were dealt with in the loop above, so none is listed twice.
        if (!camera || o->GetComponent<RectTransform>() || !o->GetComponent<BoxCollider>())
            continue;
        TapTarget t{o, {}, false, 0.0f};
        if (ColliderScreenRect(engine, *o, screen, t.rect, t.order) &&
            AimTap(engine, *o, screen).lands)
            targets.push_back(t);
    }
    // UI orders are negated layout indices: three elements get 0, -1 and -2, so the last drawn
    // comes first under the same ascending test that puts the nearest world object first.
    std::stable_sort(targets.begin(), targets.end(), [](const TapTarget& a, const TapTarget& b) {
        return a.ui != b.ui ? a.ui : a.order < b.order;
    });
    return targets;
}
