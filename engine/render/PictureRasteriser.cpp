/*
 * Turns a JSON drawing into pixels. Rasterise checks the settings of the whole drawing, sizes the
 * bitmap and hands the shapes in order to one Painter, which reduces each shape except text to
 * outlines in dp, turns and scales them to pixels, and fills them. Text is placed glyph by glyph
 * straight in pixels. The small readers at the top check each value as they fetch it and throw a
 * Fault, which Rasterise catches and returns as a message. SizeOf, SliceOf and KeepsAspect read
 * single settings without painting and fall back to defaults instead of reporting.
 */
#include "engine/render/PictureRasteriser.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/lang/Language.h"
#include "engine/render/CoverageFill.h"
#include "engine/render/Font.h"

using nlohmann::ordered_json;

namespace {
constexpr float kPi = 3.14159265358979f;

// Thrown at the first wrong value from any depth of the reading or painting code. It must not
// leave this file: Rasterise catches it and turns it into its error text.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Quotes a faulty value in a message, cut so that a long list cannot swamp it: above 60 bytes it
// keeps 57 and adds three dots.
std::string Shown(const ordered_json& v) {
    std::string s = v.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

float Number(const ordered_json& v, const std::string& what) {
    if (!v.is_number()) throw Fault(what + " must be a number, got " + Shown(v));
    float f = v.get<float>();
    // JSON has no way to write infinity, but a number such as 1e39 is too large for a float and
    // would become one, and then spoil every coordinate worked out from it.
    if (!std::isfinite(f)) throw Fault(what + " must be finite");
    return f;
}

// The count must match exactly, so callers may index the result up to count - 1 without a check of
// their own.
std::vector<float> Numbers(const ordered_json& v, std::size_t count, const std::string& what) {
    if (!v.is_array() || v.size() != count)
        throw Fault(what + " takes " + std::to_string(count) + " numbers, got " + Shown(v));
    std::vector<float> out;
    for (const auto& x : v) out.push_back(Number(x, what));
    return out;
}

glm::vec2 Point(const ordered_json& v, const std::string& what) {
    auto n = Numbers(v, 2, what);
    return {n[0], n[1]};
}

std::vector<glm::vec2> Points(const ordered_json& v, std::size_t atLeast, const std::string& what) {
    if (!v.is_array() || v.size() < atLeast)
        throw Fault(what + " takes at least " + std::to_string(atLeast) + " [x, y] points");
    std::vector<glm::vec2> out;
    for (const auto& p : v) out.push_back(Point(p, what));
    return out;
}

// Gives straight channels in 0..1. "#ff8000" becomes 1, 128/255 (about 0.5), 0, with alpha 1 as no
// fourth pair is given. Numbers in a list are clamped into 0..1 rather than refused, while a
// string of the wrong length or with other letters is a fault.
glm::vec4 Colour(const ordered_json& v, const std::string& what) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // All digits are checked here because std::stoi below would throw an exception of its own,
        // which Rasterise does not catch, or quietly stop at the first bad letter.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) throw Fault(what + " must be \"#rrggbb\" or \"#rrggbbaa\", got " + Shown(v));
        auto channel = [&](std::size_t at) {
            return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f;
        };
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starts at 1 throughout, so a list of three leaves the alpha opaque.
        glm::vec4 c(1.0f);
        for (std::size_t i = 0; i < v.size(); ++i)
            c[static_cast<int>(i)] = std::clamp(Number(v[i], what), 0.0f, 1.0f);
        return c;
    }
    throw Fault(what + " must be a colour, got " + Shown(v));
}

// The settings that the key check in Shape lets through for every kind. A kind that cannot use one
// refuses it later, as a ring does a stroke.
const std::set<std::string>& PaintKeys() {
    static const std::set<std::string> keys = {"fill", "stroke", "width", "rotate", "pivot"};
    return keys;
}

// Paints shapes one after another into the same bitmap. rotate_ and pivot_ belong to the shape in
// hand: Shape sets them before anything calls Pixels, which reads them. The bitmap is held by
// reference and must outlive the painter.
class Painter {
  public:
    Painter(Bitmap& out, float scale, glm::vec2 size) : out_(out), scale_(scale), size_(size) {}

    // Works out the kind, refuses settings that kind does not know, builds an outline in dp and
    // paints the fill and then the stroke. The outline stays unturned until Pixels, so every kind
    // shares one rotation step.
    void Shape(const ordered_json& s) {
        if (!s.is_object()) throw Fault("a shape is an object, got " + Shown(s));
        static const std::vector<std::string> kinds = {"rect",    "circle", "ellipse", "ring",
                                                       "polygon", "line",   "arc",     "text"};
        std::string kind;
        // The kind is the one key of this list that the shape holds. The search goes on after a
        // match so that a shape with both "rect" and "circle" is refused instead of painted as the
        // first.
        for (const auto& k : kinds)
            if (s.contains(k)) {
                if (!kind.empty()) throw Fault("a shape is either " + kind + " or " + k);
                kind = k;
            }
        if (kind.empty())
            throw Fault(
                "a shape needs one of rect, circle, ellipse, ring, polygon, line, arc, text");
        // A misspelt setting is reported here; otherwise it would be ignored and its default used
        // without a word.
        for (auto it = s.begin(); it != s.end(); ++it) {
            const std::string& key = it.key();
            bool known = key == kind || PaintKeys().count(key) ||
                         (kind == "rect" && key == "radius") ||
                         (kind == "text" &&
                          (key == "at" || key == "size" || key == "bold" || key == "context"));
            if (!known) throw Fault(kind + " has no setting \"" + key + "\"");
        }
        if (kind == "text") return Text(s);

        // Set afresh for each shape, also when the setting is absent, or the turn of the shape
        // before would carry over.
        rotate_ = s.contains("rotate") ? Number(s["rotate"], "rotate") : 0.0f;
        pivot_ = s.contains("pivot") ? Point(s["pivot"], "pivot") : size_ * 0.5f;
        bool hasFill = s.contains("fill");
        bool hasStroke = s.contains("stroke");
        float width = s.contains("width") ? Number(s["width"], "width") : 2.0f;
        if (width <= 0.0f) throw Fault("width must be above 0");

        std::vector<glm::vec2> outline;  // in dp, before rotation
        bool closed = true;
        std::vector<Contour> fill;
        bool keepOrientation = false;
        const ordered_json& v = s[kind];
        if (kind == "rect") {
            auto r = Numbers(v, 4, "rect");
            float radius = s.contains("radius") ? Number(s["radius"], "radius") : 0.0f;
            outline = RoundedRect(r[0], r[1], r[2], r[3], radius);
        } else if (kind == "circle") {
            auto c = Numbers(v, 3, "circle");
            outline = Ellipse({c[0], c[1]}, {c[2], c[2]});
        } else if (kind == "ellipse") {
            auto c = Numbers(v, 4, "ellipse");
            outline = Ellipse({c[0], c[1]}, {c[2], c[3]});
        } else if (kind == "ring") {
            auto c = Numbers(v, 4, "ring");
            if (hasStroke) throw Fault("a ring is filled only");
            Contour outer = Pixels(Ellipse({c[0], c[1]}, {c[2], c[2]}));
            Contour inner = Pixels(Ellipse({c[0], c[1]}, {c[3], c[3]}));
            // The inner circle runs against the outer one, which is what marks it as a hole.
            // keepOrientation is set for this kind alone, so that the fill respects the
            // difference.
            std::reverse(inner.begin(), inner.end());
            fill = {outer, inner};
            keepOrientation = true;
        } else if (kind == "polygon") {
            outline = Points(v, 3, "polygon");
        } else if (kind == "line") {
            outline = Points(v, 2, "line");
            closed = false;
            if (hasFill) throw Fault("a line is stroked only");
        } else if (kind == "arc") {
            auto a = Numbers(v, 5, "arc");
            outline = Arc({a[0], a[1]}, a[2], a[3], a[4]);
            closed = false;
            // The filled arc gets the centre as a last point and so becomes a pie, while outline
            // is left without it: a stroke follows the curve only and not the two straight sides.
            if (hasFill) {
                std::vector<glm::vec2> pie = outline;
                pie.push_back({a[0], a[1]});
                fill = {Pixels(pie)};
            }
        }
        if (!hasFill && !hasStroke) throw Fault(kind + " needs a fill or a stroke");
        if (hasFill) {
            // Only the ring and the filled arc have made their own contours by now; the other
            // kinds fill their outline.
            if (fill.empty()) fill = {Pixels(outline)};
            FillContours(out_, fill, Colour(s["fill"], "fill"), keepOrientation);
        }
        // Painted after the fill, so it lies over the fill's edge. The outline is already in
        // pixels here, so the width must be scaled as well: 2 dp at a scale of 1.5 is 3 pixels.
        if (hasStroke)
            FillContours(out_, StrokeContours(Pixels(outline), width * scale_, closed),
                         Colour(s["stroke"], "stroke"));
    }

  private:
    std::vector<glm::vec2> RoundedRect(float x, float y, float w, float h, float r) const {
        if (w <= 0 || h <= 0) throw Fault("rect needs a width and height above 0");
        // A radius beyond half the shorter side would make the corners overlap. A rect of 100 by
        // 40 with radius 30 gets 20, which rounds its short ends into half circles; a negative
        // radius counts as 0.
        r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
        if (r <= 0.0f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        std::vector<glm::vec2> out;
        auto corner = [&](glm::vec2 c, float from) {
            auto arc = Arc(c, r, from, from + 90.0f);
            out.insert(out.end(), arc.begin(), arc.end());
        };
        // With y down, -90 degrees points up, so the corners run clockwise from the top right.
        // Each arc's end joins the next one's start, and those joins are the straight sides.
        corner({x + w - r, y + r}, -90.0f);
        corner({x + w - r, y + h - r}, 0.0f);
        corner({x + r, y + h - r}, 90.0f);
        corner({x + r, y + r}, 180.0f);
        return out;
    }

    // The contour is made at pixel size and then divided back to dp, because Pixels will scale it
    // again with the other outlines.
    std::vector<glm::vec2> Ellipse(glm::vec2 c, glm::vec2 r) const {
        if (r.x <= 0 || r.y <= 0) throw Fault("a radius must be above 0");
        Contour px = EllipseContour(c * scale_, r * scale_);
        for (auto& p : px) p /= scale_;
        return px;
    }

    // Samples the curve from one angle to the other, both ends included, so there is one point
    // more than there are steps. A "to" below "from" runs counterclockwise.
    std::vector<glm::vec2> Arc(glm::vec2 c, float r, float from, float to) const {
        if (r <= 0) throw Fault("a radius must be above 0");
        float sweep = to - from;
        // More steps for a longer curve on screen, about one per 4 pixels: a quarter turn of
        // radius 32 at scale 2 gives 0.25 * 32 * 2 * 1.5 = 24. The lower limit keeps small corners
        // round, the upper one bounds the work.
        int steps =
            std::clamp(static_cast<int>(std::abs(sweep) / 360.0f * r * scale_ * 1.5f), 4, 256);
        std::vector<glm::vec2> out;
        for (int i = 0; i <= steps; ++i) {
            float a = (from + sweep * i / steps) * kPi / 180.0f;
            out.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
        }
        return out;
    }

    // dp to pixels, with the shape's turn.
    Contour Pixels(const std::vector<glm::vec2>& dp) const {
        float a = rotate_ * kPi / 180.0f;
        float cs = std::cos(a), sn = std::sin(a);
        Contour out;
        out.reserve(dp.size());
        for (glm::vec2 p : dp) {
            // The turn happens in dp, as the pivot is in dp, and scaling comes last. With y down a
            // positive angle goes clockwise: at 90 degrees about (32, 32), the point (42, 32)
            // moves to (32, 42), and scale 2 makes that (64, 84).
            glm::vec2 d = p - pivot_;
            glm::vec2 turned = pivot_ + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
            out.push_back(turned * scale_);
        }
        return out;
    }

    // Glyphs are blended straight into the bitmap and never pass through Pixels, so position and
    // size are scaled here and a rotation is refused.
    void Text(const ordered_json& s) {
        if (!s["text"].is_string()) throw Fault("text must be a string");
        if (s.contains("stroke") || s.contains("rotate") || s.contains("width"))
            throw Fault("text takes a fill only");
        if (!s.contains("at")) throw Fault("text needs \"at\"");
        glm::vec2 at = Point(s["at"], "at") * scale_;
        float size = (s.contains("size") ? Number(s["size"], "size") : 16.0f) * scale_;
        if (size <= 0) throw Fault("size must be above 0");
        glm::vec4 colour = s.contains("fill") ? Colour(s["fill"], "fill") : glm::vec4(0, 0, 0, 1);
        bool bold = s.contains("bold") && s["bold"].is_boolean() && s["bold"].get<bool>();
        const Font* font = bold ? Font::Bold() : Font::Regular();
        if (!font) throw Fault("the DejaVu font is missing (install fonts-dejavu-core)");
        // Words in a picture are drawn in the player's language, as labels are.
        if (s.contains("context") && !s["context"].is_string())
            throw Fault("context must be a string");
        std::u32string line = Font::Decode(Language::Translate(
            s.contains("context") ? s["context"].get<std::string>() : std::string(),
            s["text"].get<std::string>()));
        // Starts half the line's measured width to the left, which centres the line on the point.
        float pen = at.x - font->MeasureLine(line, size) * 0.5f;
        // Centre the capital letters' height on the point, not the whole em box.
        float baseline = at.y + font->Ascent(size) * 0.36f;
        for (std::size_t i = 0; i < line.size(); ++i) {
            Font::Glyph g = font->Render(line[i], size);
            // The pen keeps its fraction and only the glyph's own position is rounded, so rounding
            // errors do not add up along the line.
            int gx = static_cast<int>(std::lround(pen)) + g.offsetX;
            int gy = static_cast<int>(std::lround(baseline)) + g.offsetY;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    std::uint8_t a = g.alpha[static_cast<std::size_t>(y) * g.width + x];
                    if (a) out_.Blend(gx + x, gy + y, colour, a / 255.0f);
                }
            pen += g.advance;
            // Kerning belongs to a pair of letters, so the last letter has none.
            if (i + 1 < line.size()) pen += font->Kerning(line[i], line[i + 1], size);
        }
    }

    Bitmap& out_;
    float scale_;
    glm::vec2 size_;
    float rotate_ = 0.0f;
    glm::vec2 pivot_{0.0f};
};
}  // namespace

// Never throws: a missing or malformed size gives the default, and the 1 to 1024 limit is left to
// Rasterise. The tests run from the outside in because operator[] on a const json needs the key to
// exist.
glm::vec2 PictureRasteriser::SizeOf(const ordered_json& drawing) {
    if (drawing.is_object() && drawing.contains("size") && drawing["size"].is_array() &&
        drawing["size"].size() == 2 && drawing["size"][0].is_number() &&
        drawing["size"][1].is_number())
        return {drawing["size"][0].get<float>(), drawing["size"][1].get<float>()};
    return {64.0f, 64.0f};
}

// Gives zero insets, meaning no slicing, for anything it cannot use.
glm::vec4 PictureRasteriser::SliceOf(const ordered_json& drawing) {
    if (!drawing.is_object() || !drawing.contains("slice")) return glm::vec4(0.0f);
    const ordered_json& s = drawing["slice"];
    if (!s.is_array() || s.size() != 4) return glm::vec4(0.0f);
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        if (!s[static_cast<std::size_t>(i)].is_number()) return glm::vec4(0.0f);
        out[i] = s[static_cast<std::size_t>(i)].get<float>();
    }
    glm::vec2 size = SizeOf(drawing);
    // Opposite insets must leave a middle to stretch: in a picture 64 wide, left 32 and right 32
    // are refused, while 31 and 32 leave one dp.
    if (std::min({out.x, out.y, out.z, out.w}) < 0.0f || out.x + out.z >= size.x ||
        out.y + out.w >= size.y)
        return glm::vec4(0.0f);
    return out;
}

// Anything but a plain true counts as false, including a number or a string.
bool PictureRasteriser::KeepsAspect(const ordered_json& drawing) {
    return drawing.is_object() && drawing.contains("keepAspect") &&
           drawing["keepAspect"].is_boolean() && drawing["keepAspect"].get<bool>();
}

// The checks before the bitmap is made leave out untouched when they fail; a fault after that
// leaves it replaced and perhaps partly painted.
bool PictureRasteriser::Rasterise(const ordered_json& drawing, float scale, Bitmap& out,
                                  std::string& error) {
    // Counts the shapes painted so far, so when one throws this is its place in the list. It is
    // declared outside the try for the handler to read.
    std::size_t index = 0;
    try {
        if (!drawing.is_object()) throw Fault("a drawing is an object");
        // "note" is accepted but read nowhere here, which leaves it free for remarks; "slice" is
        // checked further down though it does not change the painting.
        for (auto it = drawing.begin(); it != drawing.end(); ++it)
            if (it.key() != "size" && it.key() != "background" && it.key() != "shapes" &&
                it.key() != "note" && it.key() != "slice" && it.key() != "keepAspect")
                throw Fault("a drawing has no setting \"" + it.key() + "\"");
        glm::vec2 size =
            drawing.contains("size") ? Point(drawing["size"], "size") : glm::vec2(64.0f);
        if (size.x < 1 || size.y < 1 || size.x > 1024 || size.y > 1024)
            throw Fault("size must be 1 to 1024 dp each way");
        // Written as a negation so that a NaN scale is refused too.
        if (!(scale > 0.0f)) throw Fault("scale must be above 0");
        if (drawing.contains("slice")) {
            auto inset = Numbers(drawing["slice"], 4, "slice");
            if (*std::min_element(inset.begin(), inset.end()) < 0.0f ||
                inset[0] + inset[2] >= size.x || inset[1] + inset[3] >= size.y)
                throw Fault("slice takes [left, top, right, bottom] in dp, leaving a middle");
        }
        // At least one pixel each way: 1 dp at scale 0.25 would round to 0.
        out = Bitmap(std::max(1, static_cast<int>(std::lround(size.x * scale))),
                     std::max(1, static_cast<int>(std::lround(size.y * scale))));
        if (drawing.contains("background")) out.Fill(Colour(drawing["background"], "background"));
        if (!drawing.contains("shapes") || !drawing["shapes"].is_array())
            throw Fault("a drawing needs a list of \"shapes\"");
        Painter painter(out, scale, size);
        for (const auto& shape : drawing["shapes"]) {
            painter.Shape(shape);
            ++index;
        }
        return true;
    } catch (const Fault& f) {
        error =
            (drawing.is_object() && drawing.contains("shapes") && index < drawing["shapes"].size()
                 ? "shapes[" + std::to_string(index) + "]: "
                 : std::string()) +
            f.what();
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}
