#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputState.h"

// Turns pointer and key events (a window's, a page's, or a script's) into the per-frame input
// the game reads. Mouse and touch are one pointer. A press let go within kTapSlopDp of where it
// went down is a tap at that point, as a phone's is; one that travels further is a drag (it
// moves the world view) and no tap. Movement while held drives the axes "Mouse X" and
// "Mouse Y", right and up positive. Key repeats of a held space key are not new presses.
class PointerFeed {
  public:
    // Pointer travel per unit of the axes. The zoom view turns its item 30 degrees per unit,
    // so a drag across its 360 dp panel turns the item once around.
    static constexpr float kDpPerAxisUnit = 30.0f;
    static constexpr float kTapSlopDp = 10.0f;

    void Move(glm::vec2 pointDp);
    void Button(bool down);
    // Holds the pointer down where it is, without a new press (so no tap), and moves it: a
    // drag from there.
    void Drag(glm::vec2 deltaDp);
    // The system took the pointer away (a touch cancelled): it lets go without a tap.
    void Cancel();
    void SpaceKey(bool down);
    // The mouse wheel turned by so many notches, away from the player positive: it moves a
    // tall view under the pointer as a drag does, kDpPerWheelNotch a notch.
    void Wheel(float notches);
    static constexpr float kDpPerWheelNotch = 48.0f;

    // Fills the coming frame's input and returns the taps since the last frame, in order.
    std::vector<glm::vec2> BeginFrame(InputState& input);

  private:
    glm::vec2 position_{0.0f};
    glm::vec2 travel_{0.0f};
    bool held_ = false;
    bool mayTap_ = false;  // held since a press, and not yet moved past the slop
    glm::vec2 pressAt_{0.0f};
    glm::vec2 drag_{0.0f};
    float wheel_ = 0.0f;
    std::uint32_t hold_ = 0;
    bool spaceHeld_ = false;
    bool spacePressed_ = false;
    std::vector<glm::vec2> taps_;
};
