#pragma once

#include <glm/vec2.hpp>

// Places rectangles in a fixed square texture row by row (the atlas of pictures and glyphs).
class ShelfPacker {
  public:
    ShelfPacker(int width, int height, int padding = 1)
        : width_(width), height_(height), padding_(padding) {}

    // Top left of a free place for a w x h rectangle; false when the texture is full.
    bool Place(int w, int h, glm::ivec2& at);
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    int width_, height_, padding_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};
