#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Bitmap.h"

// A GLES 3 context with no window and no X server (Mesa's surfaceless EGL platform), drawing
// into a framebuffer object of a chosen size. Headless captures, tests and benchmarks use it.
class EglOffscreen {
  public:
    EglOffscreen() = default;
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    // Creates the context and makes it current; false with a reason when EGL cannot.
    bool Open(std::string& error);
    // (Re)sizes the framebuffer and binds it for drawing.
    void Resize(glm::ivec2 sizePx);
    glm::ivec2 Size() const { return size_; }
    // The framebuffer's pixels, top row first, opaque.
    Bitmap Read() const;
    void MakeCurrent();

  private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
};
