/*
 * Turns a JSON description of a surface into a square RGBA picture, computed pixel by pixel from
 * noise and distances to edges. Paint checks the shared settings, finds the kind in Kinds, builds
 * Settings and Pattern, then calls that kind's painter. A painter reads its own settings first,
 * next builds its noise lattices, and last hands Fill a function from a point of the tile to a
 * colour. No random state is kept: varied values come from hashing whole-number coordinates with
 * the seed, so the same description and size give the same picture. Bad input is thrown as Fault
 * and ends up as Paint's error message.
 */
#include "engine/render/SurfacePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

using nlohmann::ordered_json;

namespace {
constexpr float kPi = 3.14159265358979f;

// Thrown for a description that breaks a rule. Paint catches it and passes its text on as the
// error, so the text must make sense to whoever wrote the description.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --- randomness that repeats with the tile ------------------------------------------------

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, which is well defined and wanted here. Adding 1 to
    // the seed keeps the third term from vanishing when the seed is 0. A change to these constants
    // changes the look of every pattern.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ (seed + 1u) * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// C++ gives a negative remainder for a negative i, so n is added back: Wrap(-1, 4) has m = -1 and
// returns 3. The result is in 0 to n - 1, and n must be above 0.
int Wrap(int i, int n) {
    int m = i % n;
    return m < 0 ? m + n : m;
}

// A number in [0, 1) for a lattice point, the same for every point a whole period away.
float Rand(int x, int y, std::uint32_t seed, int periodX = 1 << 20, int periodY = 1 << 20) {
    // Only the top 24 bits of the hash are kept and divided by 2^24. A float holds 24-bit whole
    // numbers exactly, so the result cannot round up to 1.
    return static_cast<float>(Hash(static_cast<std::uint32_t>(Wrap(x, periodX)),
                                   static_cast<std::uint32_t>(Wrap(y, periodY)), seed) >>
                              8) /
           16777216.0f;
}

// Smooth value noise over cellsX by cellsY cells of the tile (u, v in tile units, 0 to 1),
// wrapping at the tile's edges so that it repeats with it. The lattice is worked out once, as a
// pattern asks for hundreds of thousands of points.
class NoiseField {
  public:
    NoiseField(int cellsX, int cellsY, std::uint32_t seed)
        : cx_(std::max(1, cellsX)),
          cy_(std::max(1, cellsY)),
          values_(static_cast<std::size_t>(cx_) * static_cast<std::size_t>(cy_)) {
        // The lattice has no extra row or column for the far edge. The lookup below returns to
        // index 0 there, and that is what makes the noise repeat.
        for (int y = 0; y < cy_; ++y)
            for (int x = 0; x < cx_; ++x)
                values_[static_cast<std::size_t>(y * cx_ + x)] = Rand(x, y, seed);
    }

    float operator()(float u, float v) const {
        float x = Fract(u) * static_cast<float>(cx_), y = Fract(v) * static_cast<float>(cy_);
        // Fract of a tiny negative number can round to exactly 1, which would give an index one
        // past the end. The min keeps it in the last cell, where the weight of 1 then selects the
        // wrapped neighbour.
        int x0 = std::min(static_cast<int>(x), cx_ - 1),
            y0 = std::min(static_cast<int>(y), cy_ - 1);
        float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        // The weight is eased so that its slope is 0 at both ends of a cell, which hides the
        // lattice lines. With 4 cells and u = 0.9, x is 3.6, x0 is 3, and fx goes from 0.6 to
        // 0.648.
        fx = fx * fx * (3.0f - 2.0f * fx);
        fy = fy * fy * (3.0f - 2.0f * fy);
        // Past the last cell the neighbour is the first one, so the value at the right edge meets
        // the value at the left, and likewise from bottom to top.
        int x1 = x0 + 1 == cx_ ? 0 : x0 + 1, y1 = y0 + 1 == cy_ ? 0 : y0 + 1;
        auto at = [&](int i, int j) { return values_[static_cast<std::size_t>(j * cx_ + i)]; };
        float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        return top + (bottom - top) * fy;
    }

  private:
    static float Fract(float x) { return x - std::floor(x); }
    int cx_, cy_;
    std::vector<float> values_;
};

// Noise of several octaves, each twice as fine as the last, in [0, 1].
class FbmField {
  public:
    // Doubling the cell counts keeps them whole, so each octave still wraps at the tile's edge.
    // Each octave has its own seed and half the strength of the one before. At least one octave is
    // needed, as the sum is divided by the total weight.
    FbmField(int cellsX, int cellsY, int octaves, std::uint32_t seed) {
        float amplitude = 1.0f;
        for (int o = 0; o < octaves; ++o) {
            octaves_.emplace_back(cellsX << o, cellsY << o, seed + static_cast<unsigned>(o));
            amplitudes_.push_back(amplitude);
            weight_ += amplitude;
            amplitude *= 0.5f;
        }
    }
    float operator()(float u, float v) const {
        float sum = 0.0f;
        for (std::size_t o = 0; o < octaves_.size(); ++o) sum += amplitudes_[o] * octaves_[o](u, v);
        // Dividing by the total of the amplitudes brings the sum back to the range of one octave:
        // for three octaves the weight is 1 + 0.5 + 0.25 = 1.75.
        return sum / weight_;
    }

  private:
    std::vector<NoiseField> octaves_;
    std::vector<float> amplitudes_;
    float weight_ = 0.0f;
};

float Fract(float x) {
    return x - std::floor(x);
}

// Coverage of a line of the given width (pixels) at a distance d (pixels) from its middle.
float LineCover(float d, float width) {
    // The half pixel added makes a ramp one pixel wide that smooths the line's edge. For width 2,
    // d = 0.5 gives 1, d = 1 gives 0.5 and d = 1.5 gives 0.
    return std::clamp(width * 0.5f - d + 0.5f, 0.0f, 1.0f);
}

// t is clamped, so callers may pass a weight outside 0 to 1 and still get a colour between a and
// b.
glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// --- the settings of one pattern --------------------------------------------------------

std::string Shown(const ordered_json& v) {
    // Long values are cut to 57 characters and three dots, so that one wrong setting cannot swamp
    // the message.
    std::string s = v.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// Takes "#rrggbb" or an array of three numbers; what names the setting in the message. Numbers
// outside 0 to 1 in an array are clamped, while a malformed string is refused.
glm::vec3 ColourOf(const ordered_json& v, const std::string& what) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        bool hex = s.size() == 7 && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) throw Fault(what + " must be \"#rrggbb\" or a palette colour, got " + Shown(v));
        // The digits were checked above, so stoi cannot fail here. "#ff8000" gives 1, 128 / 255
        // (about 0.502) and 0.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return {channel(1), channel(3), channel(5)};
    }
    if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
        return glm::clamp(glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()), 0.0f,
                          1.0f);
    throw Fault(what + " must be a colour, got " + Shown(v));
}

// Typed, range-checked reading of one description. A missing key gives the fallback; a key that is
// there with the wrong type or range throws, so a mistake is never replaced by a default in
// silence.
class Settings {
  public:
    // Refuses any key that is neither common to all kinds nor in own, which catches misspelt
    // settings. The message reads "pattern" as a string, so the caller must have checked that key
    // beforehand.
    Settings(const ordered_json& d, const std::set<std::string>& own) : d_(d) {
        for (auto it = d.begin(); it != d.end(); ++it) {
            static const std::set<std::string> common = {"pattern", "tile", "colors", "seed",
                                                         "note"};
            if (!common.count(it.key()) && !own.count(it.key()))
                throw Fault(d["pattern"].get<std::string>() + " has no setting \"" + it.key() +
                            "\"");
        }
    }

    float Number(const std::string& key, float fallback, float lo, float hi) const {
        if (!d_.contains(key)) return fallback;
        const ordered_json& v = d_[key];
        if (!v.is_number()) throw Fault(key + " must be a number, got " + Shown(v));
        float f = v.get<float>();
        // Both limits are allowed. Written as a negated test so that a value that compares false
        // with everything, a NaN, is refused too.
        if (!(f >= lo && f <= hi))
            throw Fault(key + " must be from " + Text(lo) + " to " + Text(hi));
        return f;
    }

    int Count(const std::string& key, int fallback, int lo, int hi) const {
        if (!d_.contains(key)) return fallback;
        const ordered_json& v = d_[key];
        // A number written with a decimal point, such as 4.0, is stored as a float by the JSON
        // library and is refused here.
        if (!v.is_number_integer()) throw Fault(key + " must be a whole number, got " + Shown(v));
        int n = v.get<int>();
        if (n < lo || n > hi) throw Fault(key + " must be from " + Text(lo) + " to " + Text(hi));
        return n;
    }

    // Both numbers share one range, and a fault in either refuses the pair.
    glm::ivec2 Counts(const std::string& key, glm::ivec2 fallback, int lo, int hi) const {
        if (!d_.contains(key)) return fallback;
        const ordered_json& v = d_[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() ||
            !v[1].is_number_integer())
            throw Fault(key + " takes two whole numbers, got " + Shown(v));
        glm::ivec2 n(v[0].get<int>(), v[1].get<int>());
        if (n.x < lo || n.y < lo || n.x > hi || n.y > hi)
            throw Fault(key + " must be from " + Text(lo) + " to " + Text(hi) + " each way");
        return n;
    }

    bool Flag(const std::string& key) const {
        if (!d_.contains(key)) return false;
        if (!d_[key].is_boolean()) throw Fault(key + " must be true or false");
        return d_[key].get<bool>();
    }

    glm::vec3 Colour(const std::string& key, glm::vec3 fallback) const {
        return d_.contains(key) ? ColourOf(d_[key], key) : fallback;
    }

  private:
    // %g drops trailing zeros, so limits read as people write them: 64 rather than 64.000000, and
    // 0.4 rather than 0.400000.
    static std::string Text(float f) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
        return buf;
    }
    // A reference, not a copy: the description must outlive this object. The methods test contains
    // before using [], because [] on a const object must not be given a missing key.
    const ordered_json& d_;
};

// What each kind needs to colour one point of the tile.
struct Pattern {
    // Must hold at least one colour before Pick or Nth is called; Paint makes sure of 1 to 8.
    std::vector<glm::vec3> colors;
    // Painters add small offsets to it, such as seed + 1, so that separate choices for the same
    // cell, like its colour and its shift, do not come out alike.
    std::uint32_t seed = 0;
    float px = 256.0f;  // pixels across the tile

    // A colour drawn from the list: t in [0, 1] runs through it.
    glm::vec3 Pick(float t) const {
        if (colors.size() == 1) return colors[0];
        float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
        // The last pair starts at size - 2, so t = 1 still has a colour to mix towards; the early
        // return for a single colour keeps that subtraction from wrapping. With three colours, t =
        // 0.75 gives at = 1.5 and i = 1, halfway from the second to the third.
        auto i = std::min(static_cast<std::size_t>(at), colors.size() - 2);
        return Mix(colors[i], colors[i + 1], at - static_cast<float>(i));
    }
    // Wraps round the list, so a painter that asks for a second colour gets the first again when
    // only one was given.
    glm::vec3 Nth(std::size_t i) const { return colors[i % colors.size()]; }
};

// Colours every pixel of the square from its middle's place in the tile (0 to 1 each way).
template <class ColourAt>
void Fill(Bitmap& out, ColourAt colourAt) {
    // The width serves for both directions, as the bitmap is square. Sampling at pixel middles
    // keeps u and v inside the tile: 4 pixels give 0.125, 0.375, 0.625 and 0.875.
    const float px = static_cast<float>(out.width);
    auto byte = [](float c) {
        // Clamping comes first because shading may push a channel above 1, which would not fit a
        // byte. Adding 0.5 rounds to the nearest value instead of down.
        return static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* row = out.At(0, y);
        const float v = (static_cast<float>(y) + 0.5f) / px;
        for (int x = 0; x < out.width; ++x) {
            glm::vec3 c = colourAt((static_cast<float>(x) + 0.5f) / px, v);
            row[x * 4 + 0] = byte(c.r);
            row[x * 4 + 1] = byte(c.g);
            row[x * 4 + 2] = byte(c.b);
            row[x * 4 + 3] = 255;
        }
    }
}

using Painter = void (*)(const Settings&, const Pattern&, Bitmap&);

// Works in board coordinates: u runs along the boards and v across them. Each point finds its
// board and piece, takes that piece's colour, is shaded with grain, and is last covered by the gap
// colour.
void Planks(const Settings& s, const Pattern& p, Bitmap& out) {
    int boards = s.Count("boards", 6, 1, 64);
    int joints = s.Count("joints", 1, 0, 16);
    float grain = s.Number("grain", 0.5f, 0.0f, 1.0f);
    glm::vec3 line = s.Colour("line", p.Pick(0.0f) * 0.35f);
    bool vertical = s.Flag("vertical");
    float boardPx = p.px / static_cast<float>(boards);
    // The gap grows with the board but stays at 1.2 pixels or more, so that it does not fade out
    // in small pictures. For 6 boards on 256 pixels a board is about 42.7 pixels and the gap about
    // 1.9.
    float gap = std::max(1.2f, boardPx * 0.045f);
    // Long streaks of grain along the boards, and a fine speckle.
    FbmField streaks(2, boards * 5, 4, p.seed + 2u);
    NoiseField speckle(96, boards * 24, p.seed + 3u);
    Fill(out, [&](float u, float v) {
        // Swapping first turns everything below, noise included, so no later step needs to know
        // the direction.
        if (vertical) std::swap(u, v);
        float rows = v * static_cast<float>(boards);
        int row = std::min(static_cast<int>(rows), boards - 1);
        float y = rows - static_cast<float>(row);
        // One shift per board, hashed from its row, keeps the joints of neighbouring boards from
        // lining up.
        float shift = Rand(row, 7, p.seed);
        float along = u * static_cast<float>(std::max(joints, 1)) - shift;
        // The shift can make along negative at the left edge. With joints = 2 the floor is then
        // -1, which wraps to piece 1, the same piece that runs off the right edge, so its colour
        // carries on across the repeat. With no joints the whole board is one piece.
        int piece = joints ? Wrap(static_cast<int>(std::floor(along)), joints) : 0;
        float x = Fract(along);
        glm::vec3 c = p.Pick(Rand(row, piece, p.seed + 1u));
        float streak = streaks(u, v);
        // Fine bands across the board, bent by the streak value so that they waver like wood
        // figure. At grain 0 the next line multiplies by 1 and leaves the colour as it is.
        float figure = std::sin((v * static_cast<float>(boards) * 9.0f + streak * 6.0f) * kPi);
        c *= 1.0f + grain * ((streak - 0.5f) * 0.55f + figure * 0.06f);
        c *= 0.94f + 0.12f * speckle(u, v);
        // Board edges catch less light; the gaps between boards and at their ends are dark.
        float edgePx = std::min(y, 1.0f - y) * boardPx;
        c *= 0.82f + 0.18f * std::clamp(edgePx / (gap * 3.0f), 0.0f, 1.0f);
        float cover = LineCover(edgePx, gap);
        if (joints) {
            float endPx = std::min(x, 1.0f - x) * p.px / static_cast<float>(joints);
            // The larger of the two covers is taken rather than their sum, so a joint that meets a
            // board edge is not darkened twice.
            cover = std::max(cover, LineCover(endPx, gap));
        }
        return Mix(c, line, cover);
    });
}

void Logs(const Settings& s, const Pattern& p, Bitmap& out) {
    int logs = s.Count("logs", 4, 1, 32);
    float grain = s.Number("grain", 0.6f, 0.0f, 1.0f);
    glm::vec3 line = s.Colour("line", glm::vec3(0.78f, 0.72f, 0.6f));
    float logPx = p.px / static_cast<float>(logs);
    FbmField streaks(3, logs * 8, 4, p.seed + 1u);
    NoiseField mortar(64, logs * 8, p.seed + 3u);
    Fill(out, [&](float u, float v) {
        float rows = v * static_cast<float>(logs);
        int row = std::min(static_cast<int>(rows), logs - 1);
        float y = rows - static_cast<float>(row);
        // Chinking fills the seam between two logs; each log is round, lit from above.
        const float chink = 0.1f;
        // Stretches the part between the half seams to 0 to 1: y = 0.05 gives 0 and y = 0.95 gives
        // 1. Inside the seam it falls outside that range, hence the clamp on across.
        float inLog = (y - chink * 0.5f) / (1.0f - chink);
        float chinkCover = LineCover(std::min(y, 1.0f - y) * logPx, chink * logPx);
        float across = std::clamp(inLog * 2.0f - 1.0f, -1.0f, 1.0f);
        float round = std::sqrt(std::max(0.0f, 1.0f - across * across));
        glm::vec3 c = p.Pick(Rand(row, 3, p.seed));
        c *= 1.0f + grain * (streaks(u, v) - 0.5f) * 0.6f;
        // A knot or two per log.
        for (int k = 0; k < 2; ++k) {
            float ku = Rand(row, 10 + k, p.seed + 2u);
            // The shortest way round the tile to the knot, so a knot near one edge continues at
            // the other: u = 0.95 and ku = 0.05 give -0.1, not 0.9. It is then scaled so that 1 is
            // the knot's radius.
            float du = (Fract(u - ku + 0.5f) - 0.5f) * p.px / (logPx * 0.16f);
            float dv = (inLog - 0.5f) * 5.0f;
            float d2 = du * du + dv * dv;
            if (d2 < 1.0f) c *= 0.8f + 0.2f * std::sqrt(d2);
        }
        // Height of a half circle plus a tilt: the middle gets 1, the upper edge (across = -1)
        // 0.62 and the lower edge 0.38.
        float light = 0.5f + 0.5f * round - 0.12f * across;
        glm::vec3 chinking = line * (0.9f + 0.2f * mortar(u, v));
        return Mix(c * light, chinking, chinkCover);
    });
}

void Tiles(const Settings& s, const Pattern& p, Bitmap& out) {
    glm::ivec2 tiles = s.Counts("tiles", {4, 4}, 1, 64);
    float width = s.Number("lineWidth", 0.06f, 0.0f, 0.4f);
    glm::vec3 line = s.Colour("line", glm::vec3(0.85f, 0.84f, 0.8f));
    glm::vec2 cellPx = p.px / glm::vec2(tiles);
    FbmField clouds(tiles.x * 2, tiles.y * 2, 3, p.seed + 1u);
    NoiseField grit(128, 128, p.seed + 2u);
    Fill(out, [&](float u, float v) {
        float gx = u * static_cast<float>(tiles.x), gy = v * static_cast<float>(tiles.y);
        int i = std::min(static_cast<int>(gx), tiles.x - 1);
        int j = std::min(static_cast<int>(gy), tiles.y - 1);
        float x = gx - static_cast<float>(i), y = gy - static_cast<float>(j);
        glm::vec3 c = p.Pick(Rand(i, j, p.seed));
        c *= 0.95f + 0.1f * clouds(u, v);
        // The grout is a share of the shorter side of a tile, so it has the same width both ways
        // when tiles are not square.
        float groutPx = width * std::min(cellPx.x, cellPx.y);
        float dx = std::min(x, 1.0f - x) * cellPx.x, dy = std::min(y, 1.0f - y) * cellPx.y;
        // A glazed edge: lighter along the top and left, darker along the bottom and right.
        float bevel = groutPx * 0.5f + std::max(groutPx * 1.5f, 2.0f);
        float light = 1.0f;
        if (x * cellPx.x < bevel || y * cellPx.y < bevel) light = 1.08f;
        // Tested after the light edges, so the dark side wins in the corners where both apply.
        if ((1.0f - x) * cellPx.x < bevel || (1.0f - y) * cellPx.y < bevel) light = 0.9f;
        float cover = std::max(LineCover(dx, groutPx), LineCover(dy, groutPx));
        glm::vec3 grout = line * (0.92f + 0.1f * grit(u, v));
        return Mix(c * light, grout, cover);
    });
}

void Fabric(const Settings& s, const Pattern& p, Bitmap& out) {
    int threads = s.Count("threads", 40, 2, 128);
    NoiseField fuzz(threads * 4, threads * 4, p.seed);
    FbmField slubs(4, 4, 3, p.seed + 1u);
    Fill(out, [&](float u, float v) {
        float gx = u * static_cast<float>(threads), gy = v * static_cast<float>(threads);
        int i = static_cast<int>(gx), j = static_cast<int>(gy);
        float x = gx - static_cast<float>(i), y = gy - static_cast<float>(j);
        // Plain weave: the thread going up the face lies on top where i + j is even.
        bool upOnTop = (i + j) % 2 == 0;
        float across = upOnTop ? x : y;
        glm::vec3 c = upOnTop ? p.Nth(0) : p.Nth(1);
        // Each thread is shaded across its own width like a small cylinder: 0.72 at its sides and
        // 1 along its middle.
        float shade = 0.72f + 0.28f * std::sin(across * kPi);
        return c * shade * (0.9f + 0.12f * fuzz(u, v)) * (0.94f + 0.12f * slubs(u, v));
    });
}

void Bark(const Settings& s, const Pattern& p, Bitmap& out) {
    int ridges = s.Count("ridges", 7, 1, 64);
    // Furrows run up the trunk: the noise is many cells across and few along.
    FbmField furrows(ridges, std::max(1, ridges / 4), 5, p.seed);
    NoiseField flakes(ridges * 8, ridges * 2, p.seed + 1u);
    Fill(out, [&](float u, float v) {
        // Folds the noise about 0.5, so the lines where it passes through 0.5 become crests.
        // Cubing narrows them: noise of 0.4 gives 0.8, then 0.512.
        float ridge = 1.0f - std::abs(2.0f * furrows(u, v) - 1.0f);
        ridge = ridge * ridge * ridge;
        glm::vec3 c = p.Pick(ridge * 1.3f);
        // Darkens only the low ground: nothing from a ridge of 0.18 upwards, and in full below
        // about 0.04.
        float crack = std::clamp((0.18f - ridge) * 7.0f, 0.0f, 1.0f);
        c *= 1.0f - 0.6f * crack;
        return c * (0.85f + 0.3f * flakes(u, v));
    });
}

void Grass(const Settings& s, const Pattern& p, Bitmap& out) {
    float blades = s.Number("blades", 0.5f, 0.0f, 1.0f);
    // From 32 to 128 blades across, 80 at the default. A fifth as many cells the other way
    // stretches each blade along v.
    int across = 32 + static_cast<int>(blades * 96.0f);
    NoiseField bladeField(across, std::max(1, across / 5), p.seed);
    FbmField patches(3, 3, 3, p.seed + 1u);
    Fill(out, [&](float u, float v) {
        float blade = bladeField(u, v);
        // The blade decides most of the colour and the broad patches the rest. The weights add up
        // to 1, so the whole list of colours stays in reach.
        glm::vec3 c = p.Pick(0.65f * blade + 0.35f * patches(u, v));
        float shadow = std::clamp((0.35f - blade) * 3.0f, 0.0f, 1.0f);
        return c * (1.0f - 0.4f * shadow);
    });
}

void Stone(const Settings& s, const Pattern& p, Bitmap& out) {
    int stones = s.Count("stones", 9, 1, 256);
    float width = s.Number("lineWidth", 0.05f, 0.0f, 0.4f);
    glm::vec3 line = s.Colour("line", glm::vec3(0.55f, 0.53f, 0.5f));
    // The count is rounded to a square grid: 9 stones give 3 by 3, while 5 also give only 2 by 2.
    int grid = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<float>(stones)))));
    float cellPx = p.px / static_cast<float>(grid);
    // One jittered point per cell of the grid; a pixel belongs to the nearest point (wrapping
    // round the tile), and the mortar runs where two points are nearly as near.
    std::vector<glm::vec2> points;
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i)
            points.emplace_back(0.15f + 0.7f * Rand(i, j, p.seed),
                                0.15f + 0.7f * Rand(i, j, p.seed + 9u));
    FbmField texture(grid * 3, grid * 3, 4, p.seed + 3u);
    NoiseField grit(96, 96, p.seed + 4u);
    Fill(out, [&](float u, float v) {
        float gx = u * static_cast<float>(grid), gy = v * static_cast<float>(grid);
        int ci = std::min(static_cast<int>(gx), grid - 1),
            cj = std::min(static_cast<int>(gy), grid - 1);
        float d1 = 1e9f, d2 = 1e9f;
        int owner = 0;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                int i = ci + di, j = cj + dj;
                int cell = Wrap(j, grid) * grid + Wrap(i, grid);
                // The point's offset is looked up by the wrapped cell, but its place uses the
                // unwrapped i and j. A neighbour beyond the edge therefore lies just outside the
                // tile, at its true distance.
                glm::vec2 at = glm::vec2(i, j) + points[static_cast<std::size_t>(cell)];
                float dx = gx - at.x, dy = gy - at.y;
                float d = dx * dx + dy * dy;
                if (d < d1) {
                    // The old nearest point moves to second place before it is overwritten; both
                    // distances are needed for the mortar below.
                    d2 = d1;
                    d1 = d;
                    owner = cell;
                } else if (d < d2) {
                    d2 = d;
                }
            }
        // Half the difference of the two distances is 0 where two stones meet and grows inwards.
        // Distances of 0.3 and 0.5 cells give 0.1 of a cell. The roots are taken only here, as
        // squares are enough for comparing.
        float edgePx = (std::sqrt(d2) - std::sqrt(d1)) * 0.5f * cellPx;
        glm::vec3 c = p.Pick(Rand(owner, 1, p.seed + 2u));
        c *= 0.85f + 0.3f * texture(u, v);
        c *= 0.8f + 0.2f * std::clamp(edgePx / (cellPx * 0.25f), 0.0f, 1.0f);
        glm::vec3 mortar = line * (0.9f + 0.15f * grit(u, v));
        return Mix(c, mortar, LineCover(edgePx, width * cellPx));
    });
}

void Metal(const Settings& s, const Pattern& p, Bitmap& out) {
    glm::ivec2 plates = s.Counts("plates", {1, 1}, 1, 16);
    glm::vec3 line = s.Colour("line", p.Nth(0) * 0.45f);
    bool rivets = s.Flag("rivets");
    // One plate with no rivets is a plain sheet, without seams.
    bool seams = rivets || plates.x * plates.y > 1;
    glm::vec2 platePx = p.px / glm::vec2(plates);
    NoiseField brushing(3, 192, p.seed);
    Fill(out, [&](float u, float v) {
        float brushed = brushing(u, v);
        // One full wave per tile in both u and v, so the sheen meets itself at the edges.
        float sheen = 0.5f + 0.5f * std::sin((u + v) * 2.0f * kPi);
        glm::vec3 c = Mix(p.Nth(0), p.Nth(1), 0.25f + 0.45f * sheen * brushed);
        c *= 0.93f + 0.14f * brushed;
        if (!seams) return c;
        float x = Fract(u * static_cast<float>(plates.x)),
              y = Fract(v * static_cast<float>(plates.y));
        float dx = std::min(x, 1.0f - x) * platePx.x, dy = std::min(y, 1.0f - y) * platePx.y;
        float cover = std::max(LineCover(dx * 2.0f, 2.5f), LineCover(dy * 2.0f, 2.5f));
        if (rivets) {
            // dx and dy are distances to the nearest edge, so this one centre stands for a rivet
            // in all four corners of a plate. A 256 pixel plate has an inset of about 20.5 and a
            // radius of about 7.2 pixels.
            float inset = 0.08f * std::min(platePx.x, platePx.y);
            float rx = dx - inset, ry = dy - inset;
            float r = std::sqrt(rx * rx + ry * ry);
            float radius = std::max(2.0f, inset * 0.35f);
            if (r < radius) c = p.Nth(1) * (0.8f + 0.5f * (radius - r) / radius);
        }
        return Mix(c, line, cover);
    });
}

// Pairs each kind's name with the settings it alone accepts and its painter. A setting that a
// painter reads must be listed here, or Settings refuses it before the painter runs. The table is
// built on first use.
const std::map<std::string, std::pair<std::set<std::string>, Painter>>& Kinds() {
    static const std::map<std::string, std::pair<std::set<std::string>, Painter>> kinds = {
        {"planks", {{"boards", "joints", "line", "grain", "vertical"}, Planks}},
        {"logs", {{"logs", "line", "grain"}, Logs}},
        {"tiles", {{"tiles", "line", "lineWidth"}, Tiles}},
        {"fabric", {{"threads"}, Fabric}},
        {"bark", {{"ridges"}, Bark}},
        {"grass", {{"blades"}, Grass}},
        {"stone", {{"stones", "line", "lineWidth"}, Stone}},
        {"metal", {{"plates", "line", "rivets"}, Metal}},
    };
    return kinds;
}
}  // namespace

// Never throws for a bad tile, so it can be asked before Paint has checked the description. One
// bad number discards both: [2, -1] gives [1, 1].
glm::vec2 SurfacePainter::TileOf(const ordered_json& pattern) {
    if (pattern.is_object() && pattern.contains("tile") && pattern["tile"].is_array() &&
        pattern["tile"].size() == 2 && pattern["tile"][0].is_number() &&
        pattern["tile"][1].is_number()) {
        glm::vec2 t(pattern["tile"][0].get<float>(), pattern["tile"][1].get<float>());
        if (t.x > 0.0f && t.y > 0.0f) return t;
    }
    return {1.0f, 1.0f};
}

bool SurfacePainter::Paint(const ordered_json& d, int sizePx, Bitmap& out, std::string& error) {
    try {
        // A power of two has a single bit set, so clearing its lowest bit leaves 0: 8 & 7 is 0,
        // while 6 & 5 is 4.
        if (sizePx < 4 || (sizePx & (sizePx - 1)) != 0)
            throw Fault("the size must be a power of two of 4 pixels or more");
        if (!d.is_object()) throw Fault("a surface is an object");
        if (!d.contains("pattern") || !d["pattern"].is_string())
            throw Fault(
                "a surface needs a \"pattern\": planks, logs, tiles, fabric, bark, "
                "grass, stone or metal");
        auto kind = Kinds().find(d["pattern"].get<std::string>());
        if (kind == Kinds().end())
            throw Fault("unknown pattern \"" + d["pattern"].get<std::string>() + "\"");
        Settings settings(d, kind->second.first);
        // Only checked here, as the painters work in shares of the tile and do not use its size in
        // metres. TileOf is what reads it.
        if (d.contains("tile")) {
            const ordered_json& t = d["tile"];
            if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number() ||
                !(t[0].get<float>() > 0.0f) || !(t[1].get<float>() > 0.0f))
                throw Fault("tile takes [width, height] in metres, each above 0");
        }
        Pattern p;
        p.px = static_cast<float>(sizePx);
        p.seed = static_cast<std::uint32_t>(settings.Count("seed", 0, 0, 1 << 30));
        if (!d.contains("colors") || !d["colors"].is_array() || d["colors"].empty() ||
            d["colors"].size() > 8)
            throw Fault("colors takes a list of 1 to 8 colours");
        for (std::size_t i = 0; i < d["colors"].size(); ++i)
            p.colors.push_back(ColourOf(d["colors"][i], "colors[" + std::to_string(i) + "]"));
        out = Bitmap(sizePx, sizePx);
        // The painter checks its own settings before it colours anything, but out has been
        // replaced by then. After a false return, out may therefore no longer hold its earlier
        // picture.
        kind->second.second(settings, p, out);
        return true;
    } catch (const Fault& f) {
        error = f.what();
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}
