/*
 * Decides whether an object takes a tap, and runs its bindings when it does. TapObject goes
 * through CanTap, so asking beforehand and tapping follow the same rules. Neither looks at what
 * covers the object on screen; a caller that cares has to pick first.
 */
#include "engine/input/Taps.h"

#include <algorithm>

#include "engine/input/ViewCamera.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Time.h"

namespace {
// Bindings that open no view are sorted out before the camera is looked up. Otherwise one binding
// whose view is the current camera is enough to refuse the tap.
bool OpensTheViewShown(const Engine& engine, const Clickable& clickable) {
    const auto& bindings = clickable.onClick.bindings;
    const bool opensAView = std::any_of(bindings.begin(), bindings.end(), [](const Binding& b) {
        return b.operation && b.operation->opensView;
    });
    if (!opensAView) return false;
    const Camera* view = FindViewCamera(engine);
    return view && std::any_of(bindings.begin(), bindings.end(), [view](const Binding& b) {
               return b.operation && b.operation->opensView &&
                      b.operation->opensView(b.target) == view;
           });
}
}  // namespace

TapOutcome CanTap(const Engine& engine, const GameObject& object) {
    if (object.IsDestroyed()) return {false, "destroyed"};
    if (!object.ActiveInHierarchy()) return {false, "inactive"};
    const auto* clickable = object.GetComponent<Clickable>();
    // The collider decides first: an object with both a collider and a RectTransform is judged by
    // the collider's switch, and the button's is not read.
    if (const auto* collider = object.GetComponent<BoxCollider>()) {
        if (!collider->enabled) return {false, "collider disabled"};
    } else if (object.GetComponent<RectTransform>()) {
        if (!clickable) return {false, "not a button"};
        if (!clickable->enabled) return {false, "button disabled"};
    } else {
        return {false, "no collider"};
    }
    if (!clickable) return {false, "nothing bound"};
    if (OpensTheViewShown(engine, *clickable)) return {false, "its close-up is open already"};
    return {true, ""};
}

TapOutcome TapObject(const Engine& engine, GameObject& object) {
    TapOutcome outcome = CanTap(engine, object);
    if (!outcome.ran) return outcome;
    // No null check is needed, as CanTap succeeds only with a Clickable present.
    auto* clickable = object.GetComponent<Clickable>();
    clickable->pressedAt = Time::Now();
    clickable->onClick.Invoke();
    return outcome;
}
