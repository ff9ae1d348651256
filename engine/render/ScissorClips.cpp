/*
 * Splits the framebuffer into the strips left round a hidden rectangle and sets the GL scissor to
 * each in turn.
 */
#include "engine/render/ScissorClips.h"

#include <algorithm>

#include "engine/render/GlApi.h"

ScissorClips ScissorClips::Around(glm::ivec4 hidden, glm::ivec2 framebufferPx) {
    ScissorClips clips;
    clips.clipped_ = true;
    clips.framebufferPx_ = framebufferPx;
    // Clamped to the framebuffer, with the far edge never before the near one, so an outside
    // rectangle hides 0 pixels.
    const int x0 = std::clamp(hidden.x, 0, framebufferPx.x),
              x1 = std::clamp(hidden.x + hidden.z, x0, framebufferPx.x);
    const int y0 = std::clamp(hidden.y, 0, framebufferPx.y),
              y1 = std::clamp(hidden.y + hidden.w, y0, framebufferPx.y);
    clips.hiddenPx_ = static_cast<long long>(x1 - x0) * (y1 - y0);
    // Full-width strips above and below, then left and right between them, so no pixel is drawn
    // twice. Hiding (10, 20, 30, 40) on 100 by 100 leaves (0, 0, 100, 20), (0, 60, 100, 40), (0,
    // 20, 10, 40) and (40, 20, 60, 40).
    const glm::ivec4 strips[] = {{0, 0, framebufferPx.x, y0},
                                 {0, y1, framebufferPx.x, framebufferPx.y - y1},
                                 {0, y0, x0, y1 - y0},
                                 {x1, y0, framebufferPx.x - x1, y1 - y0}};
    for (const glm::ivec4& s : strips)
        if (s.z > 0 && s.w > 0) clips.strips_.push_back(s);
    return clips;
}

void ScissorClips::Scissor(glm::ivec4 s) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.x, framebufferPx_.y - s.y - s.w, s.z, s.w);  // GL counts rows from the bottom
}

void ScissorClips::EndScissor() {
    glDisable(GL_SCISSOR_TEST);
}
