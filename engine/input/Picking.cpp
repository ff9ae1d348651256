#include "engine/input/Picking.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/input/ColliderShapes.h"
#include "engine/runtime/Engine.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/Taps.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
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

// Active objects from o down. withCameraCanvases false leaves out the trees under canvases
// drawn through a camera (those go with their canvas).
template <class F>
void Walk(GameObject& o, bool withCameraCanvases, F& visit) {
    if (!o.ActiveSelf() || o.IsDestroyed() || (!withCameraCanvases && IsCameraCanvas(o))) return;
    visit(o);
    for (const auto& child : o.Children()) Walk(*child, withCameraCanvases, visit);
}

// Active objects of the world, without the trees under camera-drawn canvases.
template <class F>
void ForEachWorldObject(const Engine& engine, F&& visit) {
    for (const auto& root : engine.Roots()) Walk(*root, false, visit);
}

template <class F>
void ForEachObjectUnder(GameObject& root, F&& visit) {
    Walk(root, true, visit);
}

GameObject* ButtonAbove(GameObject* o) {
    for (; o && o->GetComponent<RectTransform>(); o = o->Parent())
        if (o->GetComponent<Clickable>()) return o;
    return nullptr;
}
}  // namespace

PickResult PickAt(const Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp) {
    std::vector<UiElement> ui = LayoutUi(engine, screenDp);
    // The UI element hit, topmost first, among overlay or camera-drawn canvases.
    auto hitUi = [&](bool cameraSpace, PickResult& out) {
        for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
            if (it->cameraSpace != cameraSpace || !it->receivesTaps || !Contains(it->rect, pointDp))
                continue;
            // Scene objects under a canvas (no RectTransform) are not UI; the ray finds them.
            if (!it->object->GetComponent<RectTransform>()) continue;
            const bool button = it->object->GetComponent<Clickable>() != nullptr;
            const auto* image = dynamic_cast<Image*>(it->graphic);
            const auto* raw = dynamic_cast<RawImage*>(it->graphic);
            const bool picture = (image && image->raycastTarget) || (raw && raw->raycastTarget);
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
    if (camera) ViewProjection::Of(*camera, screenDp).Ray(pointDp, origin, dir);
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    auto test = [&](GameObject& o) {
        auto* box = o.GetComponent<BoxCollider>();
        if (!box || !box->enabled || o.GetComponent<RectTransform>()) return;
        float t = 0;
        if (RayHitsCollider(glm::inverse(o.transform().LocalToWorld()), *box, origin, dir, t) &&
            t < best) {
            best = t;
            nearest = &o;
        }
    };
    // Scene objects under a camera-drawn canvas (the zoom view's item) stand in front of it.
    if (camera)
        for (const UiElement& e : ui)
            if (e.cameraSpace && e.object->GetComponent<Canvas>())
                ForEachObjectUnder(*e.object, test);
    if (nearest) return {nearest, nearest};
    if (hitUi(true, result)) return result;
    if (!camera) return {};
    ForEachWorldObject(engine, test);
    return {nearest, nearest};
}

void TapAt(Engine& engine, glm::vec2 pointDp, glm::vec2 screenDp) {
    PickResult hit = PickAt(engine, pointDp, screenDp);
    if (hit.object) TapObject(*hit.object);
}

void RunFrameWithPointer(Engine& engine, PointerFeed& pointer, glm::vec2 screenDp, double dt) {
    for (glm::vec2 tap : pointer.BeginFrame(engine.Input())) TapAt(engine, tap, screenDp);
    engine.RunFrame(dt);
}

std::vector<std::string> SmallTapTargets(const Engine& engine, glm::vec2 screenDp) {
    std::vector<std::string> out;
    auto warn = [&](const GameObject& o, glm::vec2 size) {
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
    ViewProjection vp = ViewProjection::Of(*camera, screenDp);
    ForEachWorldObject(engine, [&](GameObject& o) {
        auto* box = o.GetComponent<BoxCollider>();
        if (!box || !box->enabled || !o.GetComponent<Clickable>() ||
            o.GetComponent<RectTransform>())
            return;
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
