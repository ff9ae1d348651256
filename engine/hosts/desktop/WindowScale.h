#pragma once

#include <glm/vec2.hpp>

// How a desktop window's sizes become the game's dp. The desktop gives the window in screen
// coordinates, its framebuffer in pixels and its content scale, the pixels the desktop wants
// for one dp. On X11 a screen coordinate is a pixel, so a window on a desktop at twice the scale
// is twice the game's size; Wayland and macOS count screen coordinates as dp already and give a
// framebuffer twice the window. Counted from the framebuffer, both lay the game out alike.
struct WindowScale {
    glm::ivec2 window{1, 1};       // screen coordinates
    glm::ivec2 framebuffer{1, 1};  // pixels
    float contentScale = 1.0f;

    // The screen the game lays itself out on, in dp.
    glm::vec2 ScreenDp() const;
    // Where a cursor at these screen coordinates points, in dp from the top left.
    glm::vec2 CursorDp(glm::vec2 screen) const;

  private:
    float PixelsPerDp() const;
};
