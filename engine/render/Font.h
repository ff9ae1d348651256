#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MappedFile;

// A face read with stb_truetype, with the face that draws what it lacks: the game's regular
// and bold faces are DejaVu (fonts-dejavu-core), each backed by the Japanese face (Noto Sans CJK
// JP Regular, cut to the translations' characters; bold Japanese is drawn in Regular). Each
// character is drawn by the first face that has it, the second scaled so that both faces' em
// squares are the same size, so that mixed lines match.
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
    // The Japanese face alone (null where none ships), found as kJapaneseFile in the assets
    // folder's fonts/ (installed, and on the web) or in the build's (run from the build).
    static const Font* Japanese();
    static constexpr const char* kJapaneseFile = "NotoSansCJKjp-Regular.otf";
    // The face's file has changed (the web's language pack brings the whole face in place of the
    // languages' names alone): it is opened again at its next use. Called between frames.
    static void LookForJapaneseAgain();
    // Where the game's assets are; set by the host before the first text is drawn.
    static void SetAssetsFolder(const std::string& folder);
    static std::unique_ptr<Font> Open(const std::string& path);

    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;  // negative: below the baseline
    float LineGap(float pixelHeight) const;
    float Advance(char32_t codepoint, float pixelHeight) const;
    // False where neither this face nor the one behind it has a glyph (it would draw the
    // empty box).
    bool HasGlyph(char32_t codepoint) const;
    bool HasOwnGlyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right, float pixelHeight) const;
    Glyph Render(char32_t codepoint, float pixelHeight) const;
    float MeasureLine(std::u32string_view line, float pixelHeight) const;

    // UTF-8 to code points; a broken sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);

  private:
    Font() = default;
    float Scale(float pixelHeight) const;
    // The face that draws the character, and its scale at this face's pixel height.
    const Font& FaceFor(char32_t codepoint) const;
    float ScaleIn(const Font& face, float pixelHeight) const;
    float UnitsPerEm() const;
    const Font* Behind() const;

    std::unique_ptr<MappedFile> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    bool backed_ = false;  // the game's faces have the Japanese one behind them
};
