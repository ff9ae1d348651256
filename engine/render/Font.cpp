/*
 * Opens font files through stb_truetype and gives metrics, glyph bitmaps and line widths in
 * pixels. Advance, Kerning and Render first ask FaceFor which face draws the character, then
 * ScaleIn for the scale that matches it to this face. The regular and bold faces are opened at
 * first use and kept; the Japanese one is looked for once, so the assets folder has to be set
 * before a character DejaVu lacks is first asked for.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include "engine/render/MappedFile.h"

struct Font::Info {
    stbtt_fontinfo font;
};

// Defined here because the unique_ptr members need MappedFile and Info as complete types to delete
// them.
Font::~Font() = default;

namespace {
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

std::string& AssetsFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void Font::SetAssetsFolder(const std::string& folder) {
    AssetsFolder() = folder;
}

const Font* Font::Regular() {
    static std::unique_ptr<Font> font = [] {
        auto f = Open(std::string(kFontFolder) + "DejaVuSans.ttf");
        // Only the regular and bold faces are backed. The Japanese face comes from Open with
        // backed_ false, so Behind() gives null for it and the search ends after one step.
        if (f) f->backed_ = true;
        return f;
    }();
    return font.get();
}

const Font* Font::Bold() {
    static std::unique_ptr<Font> font = [] {
        auto f = Open(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
        if (f) f->backed_ = true;
        return f;
    }();
    // Without a bold file the regular face stands in, which may be null too.
    return font ? font.get() : Regular();
}

namespace {
// Looked for at the first character DejaVu lacks, once the host has said where assets are; looked
// for again once a fetched pack has brought the whole face.
struct JapaneseFace {
    bool lookedFor = false;
    std::unique_ptr<Font> font;
};

JapaneseFace& TheJapaneseFace() {
    static JapaneseFace face;
    return face;
}
}  // namespace

const Font* Font::Japanese() {
    JapaneseFace& face = TheJapaneseFace();
    if (!face.lookedFor) {
        // Set before trying, so that a missing file costs one attempt rather than one for each
        // character.
        face.lookedFor = true;
        if (!AssetsFolder().empty()) face.font = Open(AssetsFolder() + "/fonts/" + kJapaneseFile);
#ifdef HEARTHSIDE_BUILT_FONTS_DIR
        if (!face.font)
            face.font = Open(std::string(HEARTHSIDE_BUILT_FONTS_DIR) + "/" + kJapaneseFile);
#endif
    }
    return face.font.get();
}

void Font::LookForJapaneseAgain() {
    // The old face is destroyed here, so a pointer got from Japanese() earlier must not be used
    // after this.
    TheJapaneseFace() = {};
}

const Font* Font::Behind() const {
    return backed_ ? Japanese() : nullptr;
}

const Font& Font::FaceFor(char32_t codepoint) const {
    if (HasOwnGlyph(codepoint)) return *this;
    const Font* behind = Behind();
    // When neither face has the character this one is returned, and its glyph 0, the empty box, is
    // drawn.
    return behind && behind->HasOwnGlyph(codepoint) ? *behind : *this;
}

float Font::UnitsPerEm() const {
    const unsigned char* head = info_->font.data + info_->font.head;
    // unitsPerEm is a big-endian 16-bit number at byte 18 of the font's head table: bytes 0x08
    // 0x00 give 2048.
    return static_cast<float>(head[18] << 8 | head[19]);
}

float Font::ScaleIn(const Font& face, float pixelHeight) const {
    if (&face == this) return Scale(pixelHeight);
    // Scale() fits ascent to descent into the height, a span that differs between faces, so the em
    // is matched instead. A scale of 0.01 with 2048 units makes an em of 20.48 pixels; a face of
    // 1000 units then needs 0.02048.
    return Scale(pixelHeight) * UnitsPerEm() / face.UnitsPerEm();
}

std::unique_ptr<Font> Font::Open(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes and copies nothing, so the mapping has to live
    // as long as the font.
    font->data_ = MappedFile::Open(path);
    if (!font->data_) return nullptr;
    font->info_ = std::make_unique<Info>();
    const unsigned char* d = font->data_->Data();
    if (!stbtt_InitFont(&font->info_->font, d, stbtt_GetFontOffsetForIndex(d, 0))) return nullptr;
    return font;
}

float Font::Scale(float pixelHeight) const {
    return stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
}

float Font::Ascent(float pixelHeight) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return a * Scale(pixelHeight);
}

float Font::Descent(float pixelHeight) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return d * Scale(pixelHeight);
}

float Font::LineGap(float pixelHeight) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return g * Scale(pixelHeight);
}

float Font::Advance(char32_t codepoint, float pixelHeight) const {
    const Font& face = FaceFor(codepoint);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.info_->font, static_cast<int>(codepoint), &advance, &bearing);
    return advance * ScaleIn(face, pixelHeight);
}

bool Font::HasOwnGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return FaceFor(codepoint).HasOwnGlyph(codepoint);
}

float Font::Kerning(char32_t left, char32_t right, float pixelHeight) const {
    // Pairs are kerned within a face; between two faces there is no pair to look up.
    const Font& face = FaceFor(left);
    // Both lookups return references to shared faces, so comparing addresses tells whether it is
    // the same face.
    if (&FaceFor(right) != &face) return 0.0f;
    return stbtt_GetCodepointKernAdvance(&face.info_->font, static_cast<int>(left),
                                         static_cast<int>(right)) *
           ScaleIn(face, pixelHeight);
}

Font::Glyph Font::Render(char32_t codepoint, float pixelHeight) const {
    Glyph g;
    const Font& face = FaceFor(codepoint);
    const stbtt_fontinfo* info = &face.info_->font;
    float s = ScaleIn(face, pixelHeight);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen on the baseline with y down: from (1, -9) to (7, 0) is a
    // glyph 6 wide and 9 high with offsetY -9.
    stbtt_GetCodepointBitmapBox(info, static_cast<int>(codepoint), s, s, &x0, &y0, &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = x0;
    g.offsetY = y0;
    g.advance = Advance(codepoint, pixelHeight);
    // A space has an empty box: it gets no alpha bytes but keeps its advance.
    if (g.width > 0 && g.height > 0) {
        g.alpha.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        stbtt_MakeCodepointBitmap(info, g.alpha.data(), g.width, g.height, g.width, s, s,
                                  static_cast<int>(codepoint));
    } else {
        g.width = g.height = 0;
    }
    return g;
}

float Font::MeasureLine(std::u32string_view line, float pixelHeight) const {
    float w = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += Advance(line[i], pixelHeight);
        // Kerning goes between neighbours only, so the last character adds just its advance.
        if (i + 1 < line.size()) w += Kerning(line[i], line[i + 1], pixelHeight);
    }
    return w;
}

std::u32string Font::Decode(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3
        // A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
        char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character after a cut sequence survives: E3 41
            // becomes U+FFFD and "A".
            ++i;
        }
    }
    return out;
}
