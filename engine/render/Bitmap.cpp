/*
 * Writes colours into RGBA bytes: Blend mixes one over a single pixel and ignores points outside,
 * while Fill overwrites every pixel, alpha included.
 */
#include "engine/render/Bitmap.h"

void Bitmap::Blend(int x, int y, const glm::vec4& color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* p = At(x, y);
    float da = p[3] / 255.0f;
    // At least a, which is above zero here, so the division below that brings the colour back to
    // straight alpha is defined.
    float outA = a + da * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        float dc = p[c] / 255.0f;
        float v = (color[c] * a + dc * da * (1.0f - a)) / outA;
        p[c] = ChannelByte(v);
    }
    p[3] = ChannelByte(outA);
}

void Bitmap::Fill(const glm::vec4& color) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = At(x, y);
            for (int c = 0; c < 4; ++c) p[c] = ChannelByte(color[c]);
        }
}
