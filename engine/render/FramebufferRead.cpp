/*
 * Copies the framebuffer's pixels into a Bitmap by way of a scratch buffer; a GL context has to be
 * current.
 */
#include "engine/render/FramebufferRead.h"

#include <algorithm>

#include "engine/render/GlApi.h"

Bitmap ReadFramebuffer(glm::ivec2 sizePx) {
    Bitmap out(sizePx.x, sizePx.y);
    std::vector<std::uint8_t> rows(out.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, sizePx.x, sizePx.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(sizePx.x) * 4;
    // Rows are reversed: with a height of 3, output row 0 comes from GL row 2.
    for (int y = 0; y < sizePx.y; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(sizePx.y - 1 - y) * stride], stride,
                    &out.rgba[static_cast<std::size_t>(y) * stride]);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}
