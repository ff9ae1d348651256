#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

// What the host read from the pointer and keyboard for the coming frame.
struct InputState {
    bool pointerHeld = false;
    glm::vec2 pointerDp{0.0f};  // position in dp from the top left of the screen
    glm::vec2 axesMove{0.0f};   // "Mouse X", "Mouse Y" for this frame
    bool spaceDown = false;     // went down this frame
    // A hold that moved too far to be a tap drags: its movement this frame, where it began,
    // and which hold it is (a new number with each press).
    glm::vec2 dragDp{0.0f};
    glm::vec2 holdStartDp{0.0f};
    std::uint32_t hold = 0;
    float wheelDp = 0.0f;  // the mouse wheel's turn this frame: positive shows what is above

    // Per-frame values end with the frame; held state carries over.
    void EndFrame() {
        axesMove = glm::vec2(0.0f);
        dragDp = glm::vec2(0.0f);
        wheelDp = 0.0f;
        spaceDown = false;
    }
};
