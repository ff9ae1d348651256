#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

struct ScreenFrame;

// What tells the player that the world view goes on beyond the screen: a shade and a chevron
// at each edge of the game's area with more of the view past it, and a scroll bar down its
// right edge whose thumb is the part in view. Drawn over the world, under the UI; nothing
// where the view fits.
struct PanCue {
    struct Vertex {
        glm::vec2 dp;
        glm::vec4 colour;  // straight alpha
    };
    std::vector<Vertex> triangles;  // three vertices each
    bool moreAbove = false, moreBelow = false;
    glm::vec4 thumb{0.0f};  // x, y, width, height in dp; empty where the view fits

    // reach and offset as WorldPan gives them for the view camera.
    static PanCue For(const ScreenFrame& frame, float reach, float offset);
};
