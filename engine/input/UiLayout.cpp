#include "engine/input/UiLayout.h"

#include <algorithm>
#include <functional>

#include "engine/runtime/Engine.h"
#include "engine/input/ViewCamera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
// Rectangles here are y up from the bottom left, as anchors are written.
glm::vec4 Place(const RectTransform& r, const glm::vec4& parent) {
    if (r.stretch) return parent;
    glm::vec2 anchorPoint =
        glm::vec2(parent.x, parent.y) + r.anchor * glm::vec2(parent.z, parent.w);
    glm::vec2 corner = anchorPoint + r.offset - r.pivot * r.size;
    return {corner.x, corner.y, r.size.x, r.size.y};
}

Component* GraphicOf(const GameObject& o) {
    if (auto* i = o.GetComponent<Image>(); i && i->enabled) return i;
    if (auto* i = o.GetComponent<RawImage>(); i && i->enabled) return i;
    if (auto* t = o.GetComponent<Text>(); t && t->enabled) return t;
    return nullptr;
}

void CollectCanvases(GameObject& o, std::vector<std::pair<Canvas*, GameObject*>>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (auto* c = o.GetComponent<Canvas>()) {
        out.push_back({c, &o});
        return;  // a canvas inside a canvas draws as part of it
    }
    for (const auto& child : o.Children()) CollectCanvases(*child, out);
}
}  // namespace

bool IsCameraCanvas(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->renderCamera;
}

std::vector<UiElement> LayoutUi(const Engine& engine, glm::vec2 screenDp) {
    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    for (const auto& root : engine.Roots()) CollectCanvases(*root, canvases);
    const Camera* view = FindViewCamera(engine);
    std::erase_if(canvases, [view](const auto& c) {
        return c.first->renderCamera && c.first->renderCamera != view;
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        bool overlayA = !a.first->renderCamera, overlayB = !b.first->renderCamera;
        if (overlayA != overlayB) return overlayB;
        return a.first->sortOrder < b.first->sortOrder;
    });

    std::vector<UiElement> out;
    const Canvas* canvas = nullptr;
    std::function<void(GameObject&, glm::vec4, float, bool)> walk =
        [&](GameObject& o, glm::vec4 parent, float alpha, bool taps) {
            if (!o.ActiveSelf() || o.IsDestroyed()) return;
            glm::vec4 rect = parent;
            if (auto* r = o.GetComponent<RectTransform>()) rect = Place(*r, parent);
            if (auto* g = o.GetComponent<CanvasGroup>()) {
                alpha *= g->alpha;
                taps = taps && g->blocksTaps;
            }
            UiElement e;
            e.object = &o;
            e.rect = {rect.x, screenDp.y - (rect.y + rect.w), rect.z, rect.w};
            e.alpha = alpha;
            e.receivesTaps = taps;
            e.graphic = GraphicOf(o);
            e.canvas = canvas;
            e.cameraSpace = canvas->renderCamera != nullptr;
            out.push_back(e);
            for (const auto& child : o.Children()) walk(*child, rect, alpha, taps);
        };
    // Everything stays clear of the notch and the home bar; the game's canvases also stand
    // between the banner strips. (y up: the bottom inset is where the rectangle starts.)
    const glm::vec4 safe = engine.SafeArea();
    const glm::vec4 screen{safe.x, safe.w, std::max(0.0f, screenDp.x - safe.x - safe.z),
                           std::max(0.0f, screenDp.y - safe.y - safe.w)};
    const glm::vec2 insets = engine.UiInsets();
    const glm::vec4 gameArea{screen.x, screen.y + insets.y, screen.z,
                             std::max(0.0f, screen.w - insets.x - insets.y)};
    for (auto& [c, object] : canvases) {
        canvas = c;
        walk(*object, c->fullScreen ? screen : gameArea, 1.0f, true);
    }
    return out;
}
