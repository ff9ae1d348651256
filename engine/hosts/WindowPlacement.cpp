/*
 * Turns the room on the screen and any asked or remembered size into an opening size, and converts
 * sizes to and from their stored text. The functions share no state.
 */
#include "engine/hosts/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <glm/common.hpp>

namespace WindowPlacement {
glm::ivec2 LargestPortrait(glm::ivec2 room) {
    room = glm::max(room, glm::ivec2(1));
    // Whichever side runs out first sets the other, rounded down so the result still fits.
    const long long w = room.x, h = room.y;
    // Cross-multiplying compares the two shapes without fractions: a room of 1920x1000 runs out of
    // height first and gives 462x1000, while 300x1000 runs out of width and gives 300x649.
    if (w * kPortrait.y >= h * kPortrait.x)
        return {static_cast<int>(h * kPortrait.x / kPortrait.y), room.y};
    return {room.x, static_cast<int>(w * kPortrait.y / kPortrait.x)};
}

glm::ivec2 OpeningSize(std::optional<glm::ivec2> askedDp, std::optional<glm::ivec2> rememberedDp,
                       glm::ivec2 roomDp) {
    if (askedDp) return *askedDp;
    if (rememberedDp && rememberedDp->x <= roomDp.x && rememberedDp->y <= roomDp.y)
        return *rememberedDp;
    // The minimum wins over the fit: a room of 300x300 gives 138x300, raised to 240x320.
    return glm::max(LargestPortrait(roomDp), kSmallest);
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    glm::ivec2 size{0};
    const char* end = text.data() + text.size();
    auto [afterW, ew] = std::from_chars(text.data(), text.data() + x, size.x);
    auto [afterH, eh] = std::from_chars(text.data() + x + 1, end, size.y);
    // Each number must use up its whole side of the text, so "390x844px" and "x844" are refused.
    if (ew != std::errc() || eh != std::errc() || afterW != text.data() + x || afterH != end)
        return std::nullopt;
    if (size.x < kSmallest.x || size.y < kSmallest.y || size.x > 16384 || size.y > 16384)
        return std::nullopt;
    return size;
}

std::string FormatSize(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}
}  // namespace WindowPlacement
