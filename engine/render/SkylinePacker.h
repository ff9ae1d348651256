#pragma once

#include <glm/vec2.hpp>
#include <vector>

// Places rectangles in the atlas texture. Each goes where its top edge sits lowest on the
// skyline of those placed before it (the leftmost such place), so glyphs fill the room beside
// a tall picture instead of starting a row below it, and the atlas stays short. The atlas may
// be made taller; every place given stays where it is.
class SkylinePacker {
  public:
    SkylinePacker(int width, int height, int padding = 1);

    // Top left of a free place for a w x h rectangle; false when it fits nowhere.
    bool Place(int w, int h, glm::ivec2& at);
    void GrowTo(int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    struct Segment {
        int x, y, width;  // the skyline is at height y from x to x + width
    };
    // How high a rectangle of width w starting at segment i would sit; -1 past the right edge.
    int RestingHeight(std::size_t i, int w) const;

    int width_, height_, padding_;
    std::vector<Segment> skyline_;  // left to right, covering the whole width
};
