#pragma once

#include <cstddef>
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
    // Runs draw once per strip with the scissor on it, or once, unclipped, when nothing is hidden.
    template <class Draw>
    void Each(Draw&& draw) const {
        if (!clipped_) {
            draw();
            return;
        }
        for (std::size_t i = 0; i < strips_.size(); ++i) {
            Scissor(strips_[i]);
            draw();
        }
        EndScissor();
    }

  private:
    void Scissor(glm::ivec4 strip) const;
    static void EndScissor();

    bool clipped_ = false;
    int framebufferHeight_ = 0;
    long long hiddenPx_ = 0;
    std::vector<glm::ivec4> strips_;  // x, y, width, height from the top left
};
