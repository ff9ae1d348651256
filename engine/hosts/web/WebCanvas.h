#pragma once

#include <emscripten/html5_webgl.h>

#include <glm/vec2.hpp>
#include <string>

// The page's canvas and its WebGL 2 context. The canvas's CSS size is the screen in dp (one
// CSS pixel is one dp); its backing store follows the device pixel ratio, so a phone's screen
// is drawn at its full resolution, and is resized when the page's layout or zoom changes.
class WebCanvas {
  public:
    explicit WebCanvas(std::string selector) : selector_(std::move(selector)) {}
    ~WebCanvas();

    // Creates the context and makes it current; false with the reason (no WebGL 2).
    bool Open(std::string& error);
    // Reads the canvas's layout and resizes the backing store where it changed.
    void FollowLayout();

    const std::string& Selector() const { return selector_; }
    glm::vec2 SizeDp() const { return sizeDp_; }
    glm::ivec2 SizePx() const { return sizePx_; }

  private:
    std::string selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    glm::vec2 sizeDp_{1.0f};
    glm::ivec2 sizePx_{1};
};
