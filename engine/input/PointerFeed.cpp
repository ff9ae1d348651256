/*
 * Gathers pointer and key events between frames and hands them over in BeginFrame as input state
 * and a list of taps. Movement, wheel turns and taps are cleared once handed over, while position
 * and hold carry on.
 */
#include "engine/input/PointerFeed.h"

#include <glm/geometric.hpp>

void PointerFeed::Move(glm::vec2 pointDp) {
    if (held_) {
        travel_ += pointDp - position_;
        if (!mayTap_)
            drag_ += pointDp - position_;
        else if (glm::distance(pointDp, pressAt_) >= kTapSlopDp) {
            mayTap_ = false;  // a drag from here on, carrying what it travelled
            drag_ += pointDp - pressAt_;
        }
    }
    position_ = pointDp;
}

void PointerFeed::Button(bool down) {
    if (down && !held_) {
        mayTap_ = true;
        pressAt_ = position_;
        ++hold_;
    }
    // The tap goes where the press began, so a small slip before release does not shift it.
    if (!down && held_ && mayTap_) taps_.push_back(pressAt_);
    if (!down) mayTap_ = false;
    held_ = down;
}

void PointerFeed::Drag(glm::vec2 deltaDp) {
    if (!held_) {
        held_ = true;
        mayTap_ = false;
        pressAt_ = position_;
        ++hold_;
    }
    Move(position_ + deltaDp);
}

void PointerFeed::Cancel() {
    // With both cleared, a release that follows adds no tap.
    mayTap_ = false;
    held_ = false;
}

void PointerFeed::Wheel(float notches) {
    wheel_ += notches * kDpPerWheelNotch;
}

void PointerFeed::SpaceKey(bool down) {
    // Latched until BeginFrame, so a press and release within one frame still counts.
    if (down && !spaceHeld_) spacePressed_ = true;
    spaceHeld_ = down;
}

std::vector<glm::vec2> PointerFeed::BeginFrame(InputState& input) {
    input.pointerHeld = held_;
    input.pointerDp = position_;
    input.axesMove = glm::vec2(travel_.x, -travel_.y) / kDpPerAxisUnit;
    input.spaceDown = spacePressed_;
    input.dragDp = drag_;
    input.holdStartDp = pressAt_;
    input.hold = hold_;
    input.wheelDp = wheel_;
    wheel_ = 0.0f;
    travel_ = glm::vec2(0.0f);
    drag_ = glm::vec2(0.0f);
    spacePressed_ = false;
    std::vector<glm::vec2> taps;
    taps.swap(taps_);
    return taps;
}
