/*
 * Flattens the UI trees into a list of screen rectangles and keeps it while its inputs stay the
 * same. For finds the view camera, StillHolds compares the recorded inputs with the live ones, and
 * LayOut rebuilds the list and records the inputs afresh when they differ. The two must cover the
 * same values: one that LayOut read without recording would leave a stale list in use. Rectangles
 * are computed y up and turned to y down only when an element is stored.
 */
#include "engine/input/UiLayoutCache.h"

#include <algorithm>

#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
// Rectangles here are y up from the bottom left, as anchors are written.
glm::vec4 Place(const RectTransform& r, const glm::vec4& parent) {
    // A stretched rectangle is the parent's whole area; its anchor, offset, pivot and size play no
    // part.
    if (r.stretch) return parent;
    glm::vec2 anchorPoint =
        glm::vec2(parent.x, parent.y) + r.anchor * glm::vec2(parent.z, parent.w);
    // The pivot lands on the anchor point plus the offset, and the corner lies pivot * size back
    // from there. In a parent {0, 0, 360, 640}, anchor (0.5, 0), offset (0, 20), pivot (0.5, 0)
    // and size (100, 40) put the corner at (130, 20).
    glm::vec2 corner = anchorPoint + r.offset - r.pivot * r.size;
    return {corner.x, corner.y, r.size.x, r.size.y};
}

// The topmost canvas of its tree: a canvas inside a canvas draws as part of it.
bool UnderAnotherCanvas(const GameObject& object) {
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        if (SceneIndex::Has(*o, SceneIndex::kCanvas)) return true;
    return false;
}
}  // namespace

const std::vector<UiElement>& UiLayoutCache::For(const Engine& engine, glm::vec2 screenDp) {
    const Camera* view = FindViewCamera(engine);
    if (!StillHolds(engine, screenDp, view)) LayOut(engine, screenDp, view);
    return elements_;
}

bool UiLayoutCache::StillHolds(const Engine& engine, glm::vec2 screenDp, const Camera* view) const {
    // The loops below follow stored raw pointers, which are good only while their objects are
    // still in the scene, so the version has to be compared before them.
    if (version_ != engine.Index().Version() || screenDp != screenDp_ ||
        engine.UiInsets() != insets_ || engine.SafeArea() != safeArea_ || view != view_)
        return false;
    for (const CanvasInputs& c : canvases_)
        if (c.canvas->renderCamera != c.renderCamera || c.canvas->sortOrder != c.sortOrder ||
            c.canvas->fullScreen != c.fullScreen)
            return false;
    for (const Inputs& in : inputs_) {
        if (const RectTransform* r = in.rect;
            r && (r->anchor != in.anchor || r->pivot != in.pivot || r->offset != in.offset ||
                  r->size != in.size || r->stretch != in.stretch))
            return false;
        if (const CanvasGroup* g = in.group;
            g && (g->alpha != in.alpha || g->blocksTaps != in.blocksTaps))
            return false;
        if ((in.image && in.image->enabled != in.imageOn) ||
            (in.raw && in.raw->enabled != in.rawOn) || (in.text && in.text->enabled != in.textOn))
            return false;
    }
    return true;
}

void UiLayoutCache::LayOut(const Engine& engine, glm::vec2 screenDp, const Camera* view) {
    ++layouts_;
    SceneIndex& index = engine.Index();
    version_ = index.Version();
    screenDp_ = screenDp;
    insets_ = engine.UiInsets();
    safeArea_ = engine.SafeArea();
    view_ = view;
    elements_.clear();
    inputs_.clear();
    canvases_.clear();

    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    index.ForEach<Canvas>(SceneIndex::kCanvas, [&](Canvas& c) {
        GameObject& o = c.gameObject();
        // The first canvas of an object stands for it, as a walk from the roots finds it.
        if (!SceneIndex::Live(o) || UnderAnotherCanvas(o) ||
            SceneIndex::Find<Canvas>(o, SceneIndex::kCanvas) != &c)
            return;
        // Recorded before the camera test, so that a canvas skipped now still brings a new layout
        // once its renderCamera changes.
        canvases_.push_back({&c, c.renderCamera, c.sortOrder, c.fullScreen});
        if (c.renderCamera && c.renderCamera != view) return;
        canvases.push_back({&c, &o});
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        // The kind of canvas outranks sortOrder: a camera canvas with sortOrder 10 still comes
        // before an overlay with 0. The stable sort leaves equals in the order the index gave
        // them.
        bool overlayA = !a.first->renderCamera, overlayB = !b.first->renderCamera;
        if (overlayA != overlayB) return overlayB;
        return a.first->sortOrder < b.first->sortOrder;
    });

    struct Visit {
        GameObject* object;
        // The rectangle the object is placed in, y up. The alpha and taps below it come from the
        // groups above; the object's own group is added when it is visited.
        glm::vec4 parent;
        float alpha;
        bool taps;
    };
    std::vector<Visit> stack;
    // Everything stays clear of the notch and the home bar; the game's canvases also stand
    // between the banner strips. (y up: the bottom inset is where the rectangle starts.)
    const glm::vec4 screen{safeArea_.x, safeArea_.w,
                           std::max(0.0f, screenDp.x - safeArea_.x - safeArea_.z),
                           std::max(0.0f, screenDp.y - safeArea_.y - safeArea_.w)};
    // insets_.y is the bottom strip, which raises the start; both strips shorten the height. A
    // screen of {0, 0, 360, 640} with insets (50, 60) leaves {0, 60, 360, 530}.
    const glm::vec4 gameArea{screen.x, screen.y + insets_.y, screen.z,
                             std::max(0.0f, screen.w - insets_.x - insets_.y)};
    for (auto& [canvas, root] : canvases) {
        stack.push_back({root, canvas->fullScreen ? screen : gameArea, 1.0f, true});
        while (!stack.empty()) {
            Visit v = stack.back();
            stack.pop_back();
            GameObject& o = *v.object;
            // Leaving here drops the whole subtree, since children are pushed only at the end of a
            // visit.
            if (!o.ActiveSelf() || o.IsDestroyed()) continue;
            Inputs in;
            // Without a RectTransform the object takes its parent's rectangle and hands it on to
            // its children.
            glm::vec4 rect = v.parent;
            if (auto* r = SceneIndex::Find<RectTransform>(o, SceneIndex::kRectTransform)) {
                rect = Place(*r, v.parent);
                in.rect = r;
                in.anchor = r->anchor, in.pivot = r->pivot, in.offset = r->offset,
                in.size = r->size, in.stretch = r->stretch;
            }
            if (auto* g = SceneIndex::Find<CanvasGroup>(o, SceneIndex::kCanvasGroup)) {
                v.alpha *= g->alpha;
                // One group that lets taps through settles it for everything beneath; a group
                // deeper down cannot turn them on again.
                v.taps = v.taps && g->blocksTaps;
                in.group = g;
                in.alpha = g->alpha, in.blocksTaps = g->blocksTaps;
            }
            in.image = SceneIndex::Find<Image>(o, SceneIndex::kImage);
            in.raw = SceneIndex::Find<RawImage>(o, SceneIndex::kRawImage);
            in.text = SceneIndex::Find<Text>(o, SceneIndex::kText);
            in.imageOn = in.image && in.image->enabled;
            in.rawOn = in.raw && in.raw->enabled;
            in.textOn = in.text && in.text->enabled;
            UiElement e;
            e.object = &o;
            // Turns y over: on a screen 640 dp high, a rectangle that starts at 20 and is 40 high
            // has its top at 640 - 60 = 580.
            e.rect = {rect.x, screenDp.y - (rect.y + rect.w), rect.z, rect.w};
            e.alpha = v.alpha;
            e.receivesTaps = v.taps;
            // With several graphics enabled, Image wins over RawImage and RawImage over Text. The
            // casts are there because the recorded pointers are const and the element's is not.
            e.graphic = in.imageOn  ? static_cast<Component*>(const_cast<Image*>(in.image))
                        : in.rawOn  ? static_cast<Component*>(const_cast<RawImage*>(in.raw))
                        : in.textOn ? static_cast<Component*>(const_cast<Text*>(in.text))
                                    : nullptr;
            e.canvas = canvas;
            e.cameraSpace = canvas->renderCamera != nullptr;
            elements_.push_back(e);
            inputs_.push_back(in);
            // Children in file order: pushed last to first.
            for (int i = o.ChildCount() - 1; i >= 0; --i)
                stack.push_back({o.Child(i), rect, v.alpha, v.taps});
        }
    }
}
