#include "engine/input/Picking.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/input/ColliderShapes.h"
#include "engine/input/ColliderTree.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/TapAim.h"
#include "engine/input/Taps.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Clickable.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"

namespace {
constexpr float kMinTarget = 48.0f;

bool Contains(const glm::vec4& r, glm::vec2 p) {
    return p.x >= r.x && p.x < r.x + r.z && p.y >= r.y && p.y < r.y + r.w;
}

GameObject* ButtonAbove(GameObject* o) {
    for (; o && SceneIndex::Has(*o, SceneIndex::kRectTransform); o = o->Parent())
        if (SceneIndex::Has(*o, SceneIndex::kClickable)) return o;
    return nullptr;
}

// Where a collider stands for picking: in the world, in front of a camera-drawn canvas (the
// zoom view's item), or nowhere a tap can reach.
enum class Stand { World, OnCanvas, Unreachable };

// Where an enabled box collider of a live scene object that is not UI stands, or false for any
// other: under a camera-drawn canvas an object goes with that canvas (seen only through the
// view camera, and only when its tree's topmost canvas is that canvas), else with the world.
// An object takes taps by its first collider only.
bool StandOf(const BoxCollider& box, const Camera* view, Stand& stand) {
    const GameObject& o = box.gameObject();
    if (!box.enabled || SceneIndex::Has(o, SceneIndex::kRectTransform) ||
        SceneIndex::Find<BoxCollider>(o, SceneIndex::kCollider) != &box || !SceneIndex::Live(o))
        return false;
    bool underCameraCanvas = false;
    const Canvas* top = nullptr;
    for (const GameObject* a = &o; a; a = a->Parent())
        if (const Canvas* c = SceneIndex::Find<Canvas>(*a, SceneIndex::kCanvas)) {
            top = c;
            underCameraCanvas = underCameraCanvas || c->renderCamera;
        }
    stand = !underCameraCanvas                               ? Stand::World
            : top->renderCamera && top->renderCamera == view ? Stand::OnCanvas
                                                             : Stand::Unreachable;
    return true;
}

template <class F>
void ForEachCollider(const Engine& engine, const Camera* view, F&& visit) {
    engine.Index().ForEach<BoxCollider>(SceneIndex::kCollider, [&](BoxCollider& box) {
        Stand stand;
        if (StandOf(box, view, stand)) visit(box.gameObject(), box, stand);
    });
}

// The distance along the ray to the collider, or false. A sphere round the collider's box
// turns most colliders away before the box itself is tried.
bool RayHits(const GameObject& o, const BoxCollider& box, glm::vec3 origin, glm::vec3 dir,
             float& t) {
    const glm::mat4& world = o.transform().LocalToWorld();
    const glm::vec3 centre(world * glm::vec4(box.center, 1.0f));
    const glm::vec3 half = 0.5f * glm::abs(box.size);
    const float radius = glm::length(glm::vec3(world[0]) * half.x) +
                         glm::length(glm::vec3(world[1]) * half.y) +
                         glm::length(glm::vec3(world[2]) * half.z);
    const glm::vec3 toCentre = centre - origin;
    const float along = glm::dot(toCentre, dir);
    const float away2 = glm::dot(toCentre, toCentre) - along * along;
    if (along < -radius || away2 > radius * radius) return false;
    return RayHitsCollider(glm::inverse(world), box, origin, dir, t);
}
}  // namespace

PickResult PickAt(const Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp) {
    const std::vector<UiElement>& ui = LayoutUi(engine, screenDp);
    // The UI element hit, topmost first, among overlay or camera-drawn canvases.
    auto hitUi = [&](bool cameraSpace, PickResult& out) {
        for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
            if (it->cameraSpace != cameraSpace || !it->receivesTaps || !Contains(it->rect, pointDp))
                continue;
            // Scene objects under a canvas (no RectTransform) are not UI; the ray finds them.
            if (!SceneIndex::Has(*it->object, SceneIndex::kRectTransform)) continue;
            const bool button = SceneIndex::Has(*it->object, SceneIndex::kClickable);
            const SceneIndex::Kind kind =
                it->graphic ? SceneIndex::KindIn(*it->graphic) : SceneIndex::kOther;
            const bool picture =
                (kind == SceneIndex::kImage && static_cast<Image*>(it->graphic)->raycastTarget) ||
                (kind == SceneIndex::kRawImage &&
                 static_cast<RawImage*>(it->graphic)->raycastTarget);
            if (!button && !picture) continue;
            out = {ButtonAbove(it->object), it->object};
            return true;
        }
        return false;
    };
    PickResult result;
    if (hitUi(false, result)) return result;

    Camera* camera = FindViewCamera(engine);
    glm::vec3 origin(0.0f), dir(0.0f, 0.0f, 1.0f);
    if (camera) ViewProjection::Of(*camera, engine, screenDp).Ray(pointDp, origin, dir);
    // The nearest hit, and among hits as near the first collider of the scene's list, as a
    // walk of the whole list would find; the tree opens only what lies along the ray.
    auto nearestOf = [&](Stand wanted) {
        GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        int bestSlot = std::numeric_limits<int>::max();
        engine.Index().Colliders().Cast(origin, dir, wanted == Stand::OnCanvas, best,
                                        [&](BoxCollider& box, int slot, float& reach) {
                                            Stand stand;
                                            float t = 0;
                                            GameObject& o = box.gameObject();
                                            if (!StandOf(box, camera, stand) || stand != wanted ||
                                                !RayHits(o, box, origin, dir, t) || t > reach ||
                                                (t == reach && (!nearest || slot > bestSlot)))
                                                return;
                                            reach = t;
                                            bestSlot = slot;
                                            nearest = &o;
                                        });
        return nearest;
    };
    // Scene objects under a camera-drawn canvas (the zoom view's item) stand in front of it.
    if (camera)
        if (GameObject* nearest = nearestOf(Stand::OnCanvas)) return {nearest, nearest};
    if (hitUi(true, result)) return result;
    if (!camera) return {};
    GameObject* nearest = nearestOf(Stand::World);
    return {nearest, nearest, true};
}

void TapAt(Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp) {
    PickResult hit = PickAt(engine, pointDp, screenDp);
    if (hit.object) TapObject(engine, *hit.object);
}

void RunFrameWithPointer(Engine& engine, PointerFeed& pointer, glm::vec2 screenDp, double dt) {
    engine.SetScreenDp(screenDp);
    for (glm::vec2 tap : pointer.BeginFrame(engine.Input())) TapAt(engine, tap, screenDp);
    engine.Pan().Follow(engine, engine.Input(), screenDp);
    engine.RunFrame(dt);
}

std::vector<std::string> SmallTapTargets(const Engine& engine, glm::vec2 screenDp) {
    std::vector<std::string> out;
    // Only what a finger can reach from here: a target behind a wall or under a panel is not
    // the player's from this camera, however small it looks.
    auto warn = [&](const GameObject& o, glm::vec2 size) {
        if (!AimTap(engine, o, screenDp).lands) return;
        char text[64];
        // Rounded down, so that a side just under the limit never reads as the limit itself.
        std::snprintf(text, sizeof text, " is %.0fx%.0f dp on screen", std::floor(size.x),
                      std::floor(size.y));
        out.push_back("tap target " + o.Path() + text + " (under 48 dp)");
    };
    for (const UiElement& e : LayoutUi(engine, screenDp)) {
        auto* c = e.object->GetComponent<Clickable>();
        if (c && c->enabled && (e.rect.z < kMinTarget || e.rect.w < kMinTarget))
            warn(*e.object, {e.rect.z, e.rect.w});
    }
    Camera* camera = FindViewCamera(engine);
    if (!camera) return out;
    ViewProjection vp = ViewProjection::Of(*camera, engine, screenDp);
    ForEachCollider(engine, camera, [&](GameObject& o, const BoxCollider& collider, Stand stand) {
        const BoxCollider* box = &collider;
        if (stand != Stand::World || !SceneIndex::Has(o, SceneIndex::kClickable)) return;
        glm::mat4 world = o.transform().LocalToWorld();
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner =
                box->center +
                box->size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            glm::vec2 p;
            if (!vp.Project(glm::vec3(world * glm::vec4(corner, 1.0f)), p)) return;  // not in view
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        if (hi.x < 0 || hi.y < 0 || lo.x > screenDp.x || lo.y > screenDp.y) return;  // off screen
        glm::vec2 size = hi - lo;
        if (size.x < kMinTarget || size.y < kMinTarget) warn(o, size);
    });
    return out;
}
