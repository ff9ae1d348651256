/*
 * Lays out the UI and keeps the result beside a copy of the values it came from. For compares that
 * copy with the scene as it is and lays out afresh at the first difference. LayOut gathers the
 * topmost canvases, sorts them into drawing order and walks each tree with a stack, handing
 * rectangle, alpha and tap flag from parent to child. Whatever LayOut reads must also be compared
 * in StillHolds, or a change to it would leave a stale layout on screen.
 */
#include "engine/input/UiLayoutCache.h"

#include <algorithm>

#include "engine/input/ScreenFrame.h"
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
// Rectangles here are in reference dp from the bottom left of the canvas's area, y up, as
// anchors are written.
glm::vec4 Place(const RectTransform& r, const glm::vec4& parent, glm::vec2 area) {
    // The compact values serve an area wider than tall or lower than compactBelow. With
    // compactBelow at 600, an area of 390 by 580 takes them and one of 390 by 700 does not.
    const bool own = r.compact && (area.x > area.y || area.y < r.compactBelow);
    // A full stretch takes the parent's rectangle as it is; size, offset and limits of width play
    // no part.
    if (own ? r.compactStretch : r.stretch) return parent;
    const glm::vec2 anchor = own ? r.compactAnchor : r.anchor,
                    pivot = own ? r.compactPivot : r.pivot,
                    offset = own ? r.compactOffset : r.offset;
    glm::vec2 size = own ? r.compactSize : r.size;
    if (r.stretchWidth) size.x = parent.z;
    // In a parent of 390 by 844 at the origin, anchor and pivot (0.5, 0), offset (0, 20) and size
    // (200, 50) give the anchor point (195, 0) and the lower left corner (95, 20).
    glm::vec2 anchorPoint = glm::vec2(parent.x, parent.y) + anchor * glm::vec2(parent.z, parent.w);
    glm::vec2 corner = anchorPoint + offset - pivot * size;
    // With the parent's width comes its left edge, so anchor, pivot and offset act only on the
    // height here.
    if (r.stretchWidth) corner.x = parent.x;
    return {corner.x, corner.y, size.x, size.y};
}

// Whether the element stands on a canvas whose area is this tall (reference dp).
bool FitsArea(const RectTransform& r, float areaHeight) {
    // A limit of zero or less is no limit, and an area exactly at a limit still fits.
    return (r.minAreaHeight <= 0.0f || areaHeight >= r.minAreaHeight) &&
           (r.maxAreaHeight <= 0.0f || areaHeight <= r.maxAreaHeight);
}

// The topmost canvas of its tree: a canvas inside a canvas draws as part of it.
bool UnderAnotherCanvas(const GameObject& object) {
    // The walk starts at the parent, so a canvas does not count as being under itself.
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        if (SceneIndex::Has(*o, SceneIndex::kCanvas)) return true;
    return false;
}
}  // namespace

// Without a view camera the pan is 0. The check and the layout both get it here, so the exact
// comparison in StillHolds holds while nothing moves.
float UiLayoutCache::PanOf(const Engine& engine, glm::vec2 screenDp, const Camera* view) {
    return view ? engine.Pan().OffsetFor(*view, ScreenFrame::Of(engine, screenDp)) : 0.0f;
}

// Only the top edge shifts; width and height stay, so a pan does not change which elements fit or
// use their compact values.
glm::vec4 UiLayoutCache::WorldArea(const ScreenFrame& frame, float pan) {
    // Laid out as the game's area, with the places it takes on this screen's shape, and moved
    // as the world is under it.
    return {frame.game.x, frame.game.y + pan, frame.game.z, frame.game.w};
}

// The defaulted comparison covers just what is copied here: a RectTransform field newly read by
// Place or FitsArea must be added to both struct and copy.
UiLayoutCache::Placement UiLayoutCache::Placement::Of(const RectTransform& r) {
    Placement p;
    p.anchor = r.anchor, p.pivot = r.pivot, p.offset = r.offset, p.size = r.size;
    p.stretch = r.stretch;
    p.compactAnchor = r.compactAnchor, p.compactPivot = r.compactPivot;
    p.compactOffset = r.compactOffset, p.compactSize = r.compactSize;
    p.compact = r.compact, p.compactStretch = r.compactStretch, p.stretchWidth = r.stretchWidth;
    p.compactBelow = r.compactBelow;
    p.minAreaHeight = r.minAreaHeight, p.maxAreaHeight = r.maxAreaHeight;
    return p;
}

const std::vector<UiElement>& UiLayoutCache::For(const Engine& engine, glm::vec2 screenDp) {
    const Camera* view = FindViewCamera(engine);
    if (!StillHolds(engine, screenDp, view)) LayOut(engine, screenDp, view);
    return elements_;
}

bool UiLayoutCache::StillHolds(const Engine& engine, glm::vec2 screenDp, const Camera* view) const {
    // These tests come before the loops because the loops follow stored raw pointers, which need
    // the scene's objects to be the ones laid out. The stored screen size starts at -1, so the
    // first call finds a difference and lays out.
    if (version_ != engine.Index().Version() || screenDp != screenDp_ ||
        engine.UiInsets() != insets_ || engine.SafeArea() != safeArea_ || view != view_ ||
        PanOf(engine, screenDp, view) != pan_)
        return false;
    for (const CanvasInputs& c : canvases_)
        if (c.canvas->renderCamera != c.renderCamera || c.canvas->sortOrder != c.sortOrder ||
            c.canvas->fullScreen != c.fullScreen || c.canvas->scaleWithScreen != c.scaled ||
            c.canvas->withWorld != c.withWorld)
            return false;
    for (const Inputs& in : inputs_) {
        if (in.rect && !(Placement::Of(*in.rect) == in.placement)) return false;
        if (const CanvasGroup* g = in.group;
            g && (g->alpha != in.alpha || g->blocksTaps != in.blocksTaps))
            return false;
        // Only the switches matter, as they choose the element's graphic. A new text or colour is
        // reached through the component pointer and needs no new layout.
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
    pan_ = PanOf(engine, screenDp, view);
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
        canvases_.push_back(
            {&c, c.renderCamera, c.sortOrder, c.fullScreen, c.scaleWithScreen, c.withWorld});
        // This comes after the canvas is recorded, so that a canvas left out now is still watched
        // and a change of its renderCamera brings it in.
        if (c.renderCamera && c.renderCamera != view) return;
        canvases.push_back({&c, &o});
    });
    // Canvases with a camera go before overlays whatever their sortOrder: a camera canvas of order
    // 5 is drawn before an overlay of order 0. The sort has to be stable to keep the index's order
    // among equals.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        bool overlayA = !a.first->renderCamera, overlayB = !b.first->renderCamera;
        if (overlayA != overlayB) return overlayB;
        return a.first->sortOrder < b.first->sortOrder;
    });

    struct Visit {
        GameObject* object;
        glm::vec4 parent;
        float alpha;
        bool taps;
    };
    std::vector<Visit> stack;
    // Everything stays clear of the notch and the home bar; the game's canvases also stand
    // between the banner strips.
    const ScreenFrame frame = ScreenFrame::Of(engine, screenDp);
    for (auto& [canvas, root] : canvases) {
        const float scale = canvas->scaleWithScreen ? frame.scale : 1.0f;
        // Moving with the world needs scaleWithScreen as well; without it the canvas takes the
        // safe or the game area like the others. Where both apply, withWorld goes before
        // fullScreen.
        const glm::vec4 area = canvas->withWorld && canvas->scaleWithScreen ? WorldArea(frame, pan_)
                               : canvas->fullScreen                         ? frame.safe
                                                    : frame.game;  // dp, y down
        const glm::vec2 areaRef = ScreenFrame::InReference(area, scale);
        // The root's parent is the whole area with its origin at the bottom left: 780 dp of width
        // at scale 2 is 390 here.
        stack.push_back({root, {0.0f, 0.0f, areaRef.x, areaRef.y}, 1.0f, true});
        while (!stack.empty()) {
            // Taken by value, since the pop and the later pushes would leave a reference dangling.
            Visit v = stack.back();
            stack.pop_back();
            GameObject& o = *v.object;
            // The children are not pushed either, so the whole branch stays out of the layout.
            if (!o.ActiveSelf() || o.IsDestroyed()) continue;
            Inputs in;
            // An object without a RectTransform fills its parent's rectangle and passes it on.
            glm::vec4 rect = v.parent;
            if (auto* r = SceneIndex::Find<RectTransform>(o, SceneIndex::kRectTransform)) {
                in.rect = r;
                in.placement = Placement::Of(*r);
                // Left out on this screen: kept in the inputs, so a change to it is seen.
                if (!FitsArea(*r, areaRef.y)) {
                    inputs_.push_back(in);
                    continue;
                }
                rect = Place(*r, v.parent, areaRef);
            }
            if (auto* g = SceneIndex::Find<CanvasGroup>(o, SceneIndex::kCanvasGroup)) {
                // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. Taps work as a chain:
                // once a group lets them through, no group below can take them back.
                v.alpha *= g->alpha;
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
            // Turns y up in reference dp into y down in screen dp, measuring from the area's
            // bottom to the element's top. In an area at 0, 50 of 780 by 1400 with scale 2, the
            // rectangle 10, 20, 100, 40 lands at x = 20, y = 1450 - 120 = 1330, sized 200 by 80.
            e.rect = {area.x + rect.x * scale, area.y + area.w - (rect.y + rect.w) * scale,
                      rect.z * scale, rect.w * scale};
            e.scale = scale;
            e.alpha = v.alpha;
            e.receivesTaps = v.taps;
            // Where several graphics are enabled, Image goes before RawImage and RawImage before
            // Text.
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
