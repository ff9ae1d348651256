#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MappedFile;

// One TrueType face (DejaVu from fonts-dejavu-core) read with stb_truetype.
class Font {
  public:
    struct Glyph {
        int width = 0, height = 0;
        int offsetX = 0, offsetY = 0;  // from the pen position on the baseline to the top left
        float advance = 0.0f;          // pixels
        std::vector<std::uint8_t> alpha;
    };

    ~Font();
    // The game's regular or bold face; null when the font file is missing or broken.
    static const Font* Regular();
    static const Font* Bold();
    static std::unique_ptr<Font> Open(const std::string& path);

    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;  // negative: below the baseline
    float LineGap(float pixelHeight) const;
    float Advance(char32_t codepoint, float pixelHeight) const;
    // False where the face has no glyph of its own (it would draw the empty box).
    bool HasGlyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right, float pixelHeight) const;
    Glyph Render(char32_t codepoint, float pixelHeight) const;
    float MeasureLine(std::u32string_view line, float pixelHeight) const;

    // UTF-8 to code points; a broken sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);

  private:
    Font() = default;
    float Scale(float pixelHeight) const;

    std::unique_ptr<MappedFile> data_;
    struct Info;
    std::unique_ptr<Info> info_;
};
