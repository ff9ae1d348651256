#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class Engine;

// How the game's reference screen, 390x844 dp, stands on this one. Every canvas is laid out in
// reference dp by anchors to the edges of its area, then drawn at `scale` dp each; the world is
// drawn at the same scale about the middle of the game's area, so a thing keeps its size
// against the UI on every screen. A host that changes size (a resized window, a turned phone)
// passes the new size with its next frame and everything follows: nothing is kept but what
// this works out from the size, the safe area and the banners.
struct ScreenFrame {
    static constexpr glm::vec2 kReference{390.0f, 844.0f};

    // Rectangles in dp from the top left: x, y, width, height.
    glm::vec4 safe{0.0f};  // inside the notch, the rounded corners and the home bar
    // The safe area less the banner strips: the game's canvases. Sideways (a safe area wider
    // than tall) the two banners stand side by side in one strip at the bottom.
    glm::vec4 game{0.0f};
    float scale = 1.0f;  // dp on this screen per reference dp

    static ScreenFrame Of(const Engine& engine, glm::vec2 screenDp);
    // The scale for a screen of that size: its smaller side against the reference's 390, but
    // on a screen larger both ways no more than keeps the reference's 844 within the longer.
    static float ScaleFor(glm::vec2 screenDp);

    // A canvas's area in reference dp.
    static glm::vec2 InReference(const glm::vec4& area, float scale) {
        return glm::vec2(area.z, area.w) / scale;
    }
};
