/*
 * Compares what a tap at each target's centre runs with what an id pass shows there. The targets
 * come from ListTapTargets, the tap from PickAt and CanTap, and the picture from the bitmap's
 * pixels, turned back into objects by the pass. Positions in dp index those pixels directly, so a
 * bitmap of another scale or view would be read in the wrong places.
 */
#include "engine/input/TargetSight.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Picking.h"
#include "engine/input/Taps.h"
#include "engine/render/Bitmap.h"
#include "engine/render/IdPass.h"
#include "engine/runtime/Engine.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/Text.h"

namespace {
void WithClickables(const GameObject& o, std::vector<const GameObject*>& out) {
    // Only destroyed objects are passed over; inactive ones are listed too, along with their
    // children.
    if (o.IsDestroyed()) return;
    if (o.GetComponent<Clickable>()) out.push_back(&o);
    for (const auto& child : o.Children()) WithClickables(*child, out);
}
// Whether o, or what lies under it and belongs to no other object of the pass, draws anything.
bool Draws(const GameObject& o, const IdPass& pass, bool top) {
    // The object asked about may have an id of its own, so top exempts it from that test.
    // ActiveSelf is enough on the way down, because a listed target is already active in the
    // hierarchy.
    if (o.IsDestroyed() || !o.ActiveSelf() || (!top && pass.ids.count(&o))) return false;
    const auto* mesh = o.GetComponent<MeshRenderer>();
    const auto* image = o.GetComponent<Image>();
    const auto* raw = o.GetComponent<RawImage>();
    const auto* text = o.GetComponent<Text>();
    if ((mesh && mesh->enabled) ||
        (image && image->enabled && image->color.a > 0.0f &&
         (image->sprite.IsSet() || image->fillWhenEmpty)) ||
        (raw && raw->enabled && raw->color.a > 0.0f) ||
        (text && text->enabled && !text->text.empty()))
        return true;
    for (const auto& child : o.Children())
        if (Draws(*child, pass, false)) return true;
    return false;
}
}  // namespace

std::vector<const GameObject*> TapObjects(const Engine& engine) {
    std::vector<const GameObject*> out;
    for (const auto& root : engine.Roots()) WithClickables(*root, out);
    return out;
}

std::vector<TargetSight> SightOfTargets(const Engine& engine, glm::vec2 screenDp,
                                        const IdPass& pass, const Bitmap& drawn) {
    std::vector<TargetSight> out;
    auto objectAt = [&](int x, int y) -> const GameObject* {
        if (x < 0 || y < 0 || x >= drawn.width || y >= drawn.height) return nullptr;
        return pass.ObjectOf(IdPass::IdOf(drawn.At(x, y)));
    };
    const std::vector<TapTarget> targets = ListTapTargets(engine, screenDp);
    for (const TapTarget& t : targets) {
        TargetSight s;
        s.target = t;
        const glm::vec2 centre(t.rect.x + t.rect.z * 0.5f, t.rect.y + t.rect.w * 0.5f);
        PickResult hit = PickAt(engine, centre, screenDp);
        // When the object hit would refuse the tap, picked stays null: nothing would run.
        if (hit.object && CanTap(engine, *hit.object).ran) s.picked = hit.object;
        // Floor, not a plain cast: -0.5 must become -1, off the bitmap, where a cast would give
        // pixel 0.
        s.drawn = objectAt(static_cast<int>(std::floor(centre.x)),
                           static_cast<int>(std::floor(centre.y)));
        // Rounding outward takes in partly covered pixels: x = 10.4 with width 5.2 spans pixels 10
        // to 15. Clamping to the bitmap makes the share one of the visible part only.
        const int x0 = std::max(0, static_cast<int>(std::floor(t.rect.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(t.rect.y)));
        const int x1 = std::min(drawn.width, static_cast<int>(std::ceil(t.rect.x + t.rect.z)));
        const int y1 = std::min(drawn.height, static_cast<int>(std::ceil(t.rect.y + t.rect.w)));
        int own = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) own += objectAt(x, y) == t.object;
        // A rectangle wholly off the bitmap counts no pixels and gives 0 instead of dividing by
        // zero; 30 own pixels of 120 give 0.25.
        s.covers = all ? static_cast<float>(own) / static_cast<float>(all) : 0.0f;
        s.drawsItself = Draws(*t.object, pass, true);
        // This is also true when the target itself is drawn there, which Seen tests first, and
        // false when no object is.
        s.drawnIsTarget = std::any_of(targets.begin(), targets.end(),
                                      [&](const TapTarget& o) { return o.object == s.drawn; });
        out.push_back(s);
    }
    return out;
}
