#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputState.h"

// Turns a window's pointer and key events into the per-frame input the game reads. Mouse and
// touch are one pointer. A press is a tap at that point; movement while held drives the axes
// "Mouse X" and "Mouse Y" (10 dp per unit, right and up positive). Key repeats of a held space
// key are not new presses.
class PointerFeed {
  public:
    void Move(glm::vec2 pointDp);
    void Button(bool down);
    void SpaceKey(bool down);

    // Fills the coming frame's input and returns the taps since the last frame, in order.
    std::vector<glm::vec2> BeginFrame(InputState& input);

  private:
    glm::vec2 position_{0.0f};
    glm::vec2 travel_{0.0f};
    bool held_ = false;
    bool spaceHeld_ = false;
    bool spacePressed_ = false;
    std::vector<glm::vec2> taps_;
};
