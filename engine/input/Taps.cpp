/*
 * Decides whether an object can take a tap and, if it can, stamps the time of the press and runs
 * its click bindings. TapObject goes through CanTap, so a mere check and a real tap refuse for the
 * same reasons.
 */
#include "engine/input/Taps.h"

#include "platform/BoxCollider.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

TapOutcome CanTap(const GameObject& object) {
    if (object.IsDestroyed()) return {false, "destroyed"};
    if (!object.ActiveInHierarchy()) return {false, "inactive"};
    const auto* clickable = object.GetComponent<Clickable>();
    // An object with both a collider and a RectTransform is judged by its collider, and the
    // Clickable's own enabled flag is then not read.
    if (const auto* collider = object.GetComponent<BoxCollider>()) {
        if (!collider->enabled) return {false, "collider disabled"};
    } else if (object.GetComponent<RectTransform>()) {
        if (!clickable) return {false, "not a button"};
        if (!clickable->enabled) return {false, "button disabled"};
    } else {
        return {false, "no collider"};
    }
    if (!clickable) return {false, "nothing bound"};
    return {true, ""};
}

TapOutcome TapObject(GameObject& object) {
    TapOutcome outcome = CanTap(object);
    if (!outcome.ran) return outcome;
    auto* clickable = object.GetComponent<Clickable>();
    // Stamped before Invoke, so the bindings already find the new time.
    clickable->pressedAt = Time::Now();
    clickable->onClick.Invoke();
    return outcome;
}
