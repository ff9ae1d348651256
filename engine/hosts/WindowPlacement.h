#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

// Where the game's window opens and how large, worked out from the screen's numbers alone (no
// window system here), so that the rules can be tested on their own.
namespace WindowPlacement {
// The phone the game is drawn for: the window opens in its shape.
inline constexpr glm::ivec2 kPortrait{390, 844};
// The least the window may be made by hand, in dp: the game's layout is scaled down to fit it.
inline constexpr glm::ivec2 kSmallest{240, 320};

// The largest size of the portrait shape that fits `room` (both in the same units).
glm::ivec2 LargestPortrait(glm::ivec2 room);

// The size of the window's content to open at, in dp: the size asked on the command line as it
// stands; else the size remembered from the last run, if it still fits `roomDp` (the screen's
// work area less the window's frame); else the largest portrait size that fits (and never less
// than kSmallest).
glm::ivec2 OpeningSize(std::optional<glm::ivec2> askedDp, std::optional<glm::ivec2> rememberedDp,
                       glm::ivec2 roomDp);

// A size as the preference store keeps it, "WxH" in dp; nullopt for anything else, or a size
// under kSmallest or over 16384.
std::optional<glm::ivec2> ParseSize(const std::string& text);
std::string FormatSize(glm::ivec2 size);

// The preference key of the window's remembered size, beside the progress record.
inline constexpr const char* kSizeKey = "window.size";
}  // namespace WindowPlacement
