#include "engine/hosts/desktop/WindowScale.h"

#include <algorithm>

float WindowScale::PixelsPerDp() const {
    // A desktop that reports no scale, or an absurd one, is taken as a quarter at the least.
    return std::max(0.25f, contentScale);
}

glm::vec2 WindowScale::ScreenDp() const {
    // A minimised window has no pixels; the game still gets a screen to lay out on.
    const glm::vec2 pixels(std::max(1, framebuffer.x), std::max(1, framebuffer.y));
    return pixels / PixelsPerDp();
}

glm::vec2 WindowScale::CursorDp(glm::vec2 screen) const {
    const glm::vec2 pixelsPerCoordinate(
        window.x > 0 ? static_cast<float>(framebuffer.x) / static_cast<float>(window.x) : 1.0f,
        window.y > 0 ? static_cast<float>(framebuffer.y) / static_cast<float>(window.y) : 1.0f);
    return screen * pixelsPerCoordinate / PixelsPerDp();
}
