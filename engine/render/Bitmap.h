#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

// A colour channel from 0..1 (clamped) to its nearest byte.
inline std::uint8_t ChannelByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// An RGBA8 picture in memory, rows from the top, straight (not premultiplied) alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    // Source-over of a colour (channels 0..1) at the given coverage (0..1).
    void Blend(int x, int y, const glm::vec4& color, float coverage);
    void Fill(const glm::vec4& color);
};
