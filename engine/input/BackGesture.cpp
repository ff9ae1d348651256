/*
 * Turns a back gesture into a tap on the button that closes what is on top. Next picks the button
 * from the UI layout, and Go aims and taps it as a player would, so a covered button holds the
 * gesture.
 */
#include "engine/input/BackGesture.h"

#include "engine/input/TapAim.h"
#include "engine/input/Taps.h"
#include "engine/input/UiLayout.h"
#include "platform/BackGestureTarget.h"
#include "platform/GameObject.h"

namespace BackGesture {
GameObject* Next(const Engine& engine, glm::vec2 screenDp) {
    GameObject* best = nullptr;
    BackLayer bestLayer = BackLayer::CloseUp;
    // Drawing order: a later button of the same layer stands above an earlier one.
    for (const UiElement& e : LayoutUi(engine, screenDp)) {
        const auto* target = e.object->GetComponent<BackGestureTarget>();
        // A smaller layer value wins and an equal one replaces: values 1, 0, 0, 1 pick the third.
        if (!target || (best && target->layer > bestLayer)) continue;
        best = e.object;
        bestLayer = target->layer;
    }
    return best;
}

Outcome Go(Engine& engine, glm::vec2 screenDp, std::string* reason) {
    GameObject* button = Next(engine, screenDp);
    if (!button) return Outcome::Leaves;
    const TapAim aim = AimTap(engine, *button, screenDp);
    TapOutcome tapped;
    if (aim.lands) tapped = TapObject(engine, *button);
    if (tapped.ran) return Outcome::Closed;
    // Written only for Held.
    if (reason) *reason = aim.lands ? tapped.reason : aim.reason;
    return Outcome::Held;
}
}  // namespace BackGesture
