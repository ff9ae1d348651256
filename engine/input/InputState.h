#pragma once

#include <glm/vec2.hpp>

// What the host read from the pointer and keyboard for the coming frame.
struct InputState {
    bool pointerHeld = false;
    glm::vec2 pointerDp{0.0f};  // position in dp from the top left of the screen
    glm::vec2 axesMove{0.0f};   // "Mouse X", "Mouse Y" for this frame
    bool spaceDown = false;     // went down this frame

    // Per-frame values end with the frame; held state carries over.
    void EndFrame() {
        axesMove = glm::vec2(0.0f);
        spaceDown = false;
    }
};
