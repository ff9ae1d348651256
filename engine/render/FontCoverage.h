#pragma once

#include <string>
#include <utility>
#include <vector>

class Font;

// The characters the game's fonts can draw as shipped: drawn by both faces (regular and bold),
// DejaVu's own glyphs only in the ranges the web build cuts it down to, and beyond them the
// Japanese face's (which ships cut to what the game draws with it).
class FontCoverage {
  public:
    using Range = std::pair<char32_t, char32_t>;

    // "U+0020-007E,U+00A0-017F,U+2713"; false with a message on anything else.
    static bool ParseRanges(const std::string& text, std::vector<Range>& out, std::string& error);

    FontCoverage(std::vector<Range> ranges, std::vector<const Font*> faces)
        : ranges_(std::move(ranges)), faces_(std::move(faces)) {}

    bool Covers(char32_t c) const;

  private:
    std::vector<Range> ranges_;
    std::vector<const Font*> faces_;
};
