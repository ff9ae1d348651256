#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

// Where on the framebuffer a part of a frame can still be seen: everywhere, or only around a
// rectangle that something opaque drawn after it covers (up to four strips), or nowhere. A
// software rasteriser then shades none of what that cover hides.
class ScissorClips {
  public:
    ScissorClips() = default;  // everywhere
    // Around hidden (x, y, width, height in pixels from the top left) on a framebuffer of size.
    static ScissorClips Around(glm::ivec4 hidden, glm::ivec2 framebufferPx);

    bool ShowsNothing() const { return clipped_ && strips_.empty(); }
    const std::vector<glm::ivec4>& Strips() const { return strips_; }
    long long HiddenPx() const { return hiddenPx_; }
    glm::ivec2 FramebufferPx() const { return framebufferPx_; }
    // Runs draw(strip) once per strip with the scissor on it, or draw(nullptr) once, unclipped,
    // when nothing is hidden.
    template <class Draw>
    void Each(Draw&& draw) const {
        if (!clipped_) {
            draw(static_cast<const glm::ivec4*>(nullptr));
            return;
        }
        for (const glm::ivec4& strip : strips_) {
            Scissor(strip);
            draw(&strip);
        }
        EndScissor();
    }

  private:
    void Scissor(glm::ivec4 strip) const;
    static void EndScissor();

    bool clipped_ = false;
    glm::ivec2 framebufferPx_{0};
    long long hiddenPx_ = 0;
    std::vector<glm::ivec4> strips_;  // x, y, width, height from the top left
};
