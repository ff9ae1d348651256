/*
 * Events that arrive between two frames add up here until BeginFrame copies them into the input
 * and clears them; whether the pointer is held, and where, carries over.
 */
#include "engine/input/PointerFeed.h"

void PointerFeed::Move(glm::vec2 pointDp) {
    if (held_) travel_ += pointDp - position_;
    position_ = pointDp;
}

void PointerFeed::Button(bool down) {
    // Tested against the old held_, so a repeated down event adds no second tap.
    if (down && !held_) taps_.push_back(position_);
    held_ = down;
}

void PointerFeed::Drag(glm::vec2 deltaDp) {
    held_ = true;
    Move(position_ + deltaDp);
}

void PointerFeed::SpaceKey(bool down) {
    if (down && !spaceHeld_) spacePressed_ = true;
    spaceHeld_ = down;
}

std::vector<glm::vec2> PointerFeed::BeginFrame(InputState& input) {
    input.pointerHeld = held_;
    input.pointerDp = position_;
    // Screen y grows downwards, hence the minus: 60 dp of upward travel gives +2.
    input.axesMove = glm::vec2(travel_.x, -travel_.y) / kDpPerAxisUnit;
    input.spaceDown = spacePressed_;
    travel_ = glm::vec2(0.0f);
    spacePressed_ = false;
    std::vector<glm::vec2> taps;
    taps.swap(taps_);
    return taps;
}
