#include "engine/input/ScreenFrame.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

float ScreenFrame::ScaleFor(glm::vec2 screenDp) {
    const float shorter = std::max(1.0f, std::min(screenDp.x, screenDp.y));
    const float longer = std::max(screenDp.x, screenDp.y);
    const float bySide = shorter / kReference.x;
    // A small phone shrinks the whole game (its targets were drawn large enough for that); a
    // tablet grows it only as far as its height keeps the reference's in view.
    if (bySide <= 1.0f) return bySide;
    return std::min(bySide, std::max(1.0f, longer / kReference.y));
}

ScreenFrame ScreenFrame::Of(const Engine& engine, glm::vec2 screenDp) {
    ScreenFrame f;
    f.scale = ScaleFor(screenDp);
    const glm::vec4 insets = engine.SafeArea();  // left, top, right, bottom
    f.safe = {insets.x, insets.y, std::max(0.0f, screenDp.x - insets.x - insets.z),
              std::max(0.0f, screenDp.y - insets.y - insets.w)};
    glm::vec2 banners = engine.UiInsets() * f.scale;  // top, bottom
    // Sideways the height is what the game is short of: both banners share the bottom strip.
    if (f.safe.z > f.safe.w) banners = {0.0f, std::max(banners.x, banners.y)};
    f.game = {f.safe.x, f.safe.y + banners.x, f.safe.z,
              std::max(0.0f, f.safe.w - banners.x - banners.y)};
    return f;
}
