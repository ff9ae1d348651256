/*
 * Fills closed outlines with smooth edges, and builds the outlines of ellipses and strokes.
 * FillContours cuts each pixel row into sub-rows, finds where the outlines cross them and adds up
 * the stretches inside as a covered fraction per pixel, which it hands to Bitmap::Blend. Inside
 * means a winding count other than zero, so overlapping outlines that run the same way merge into
 * one shape, and each pixel is blended at most once per call.
 */
#include "engine/render/CoverageFill.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSubRows = 5;
constexpr float kPi = 3.14159265358979f;

// The sign tells which way the points run: (0, 0), (1, 0), (1, 1), (0, 1) give +1, and the reverse
// order gives -1.
float SignedArea(const Contour& c) {
    float a = 0.0f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const glm::vec2& p = c[i];
        const glm::vec2& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// A place where an edge cuts a sub-row; dir is +1 for an edge running towards larger y and -1 for
// one running back.
struct Crossing {
    float x;
    int dir;
};

// Adds weight * (covered length) to each pixel cell the span [a, b) touches.
void AddSpan(std::vector<float>& row, int x0, float a, float b, float weight) {
    int width = static_cast<int>(row.size());
    a = std::max(a, static_cast<float>(x0));
    b = std::min(b, static_cast<float>(x0 + width));
    if (b <= a) return;
    int first = static_cast<int>(std::floor(a));
    int last = static_cast<int>(std::floor(b));
    // When b is a whole number, last is a pixel the span does not reach, perhaps one past the row;
    // the bound here and the overlap test below take care of that.
    for (int px = first; px <= last && px < x0 + width; ++px) {
        // The span [2.25, 4.5) with weight 0.2 adds 0.15 to pixel 2, 0.2 to pixel 3 and 0.1 to
        // pixel 4.
        float overlap = std::min(b, px + 1.0f) - std::max(a, static_cast<float>(px));
        if (overlap > 0.0f) row[static_cast<std::size_t>(px - x0)] += overlap * weight;
    }
}
}  // namespace

void FillContours(Bitmap& target, std::vector<Contour> contours, const glm::vec4& color,
                  bool keepOrientation) {
    std::erase_if(contours, [](const Contour& c) { return c.size() < 3; });
    if (contours.empty() || color.a <= 0.0f) return;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : contours) {
        // Brought to one direction, overlapping contours join. With keepOrientation, a contour
        // running the other way inside another brings the count back to 0 and cuts a hole.
        if (!keepOrientation && SignedArea(c) < 0.0f) std::reverse(c.begin(), c.end());
        for (const auto& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)) + 1);
    if (x1 <= x0 || y1 <= y0) return;

    std::vector<float> row(static_cast<std::size_t>(x1 - x0));
    std::vector<Crossing> crossings;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            // Samples the middle of each sub-row: y + 0.1, 0.3, 0.5, 0.7 and 0.9.
            float sy = y + (s + 0.5f) / kSubRows;
            crossings.clear();
            for (const auto& c : contours) {
                for (std::size_t i = 0; i < c.size(); ++i) {
                    glm::vec2 p = c[i], q = c[(i + 1) % c.size()];
                    // One end is tested with <= and the other with >, so an outline passing
                    // through a vertex on the sub-row counts once. Horizontal edges fail both
                    // tests, which keeps the divisor below from being zero.
                    if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) {
                        float t = (sy - p.y) / (q.y - p.y);
                        crossings.push_back({p.x + t * (q.x - p.x), q.y > p.y ? 1 : -1});
                    }
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float spanStart = 0.0f;
            for (const auto& cr : crossings) {
                int before = winding;
                winding += cr.dir;
                // A span opens when the count leaves 0 and closes when it returns: directions +1,
                // +1, -1, -1 make one span from the first crossing to the last.
                if (before == 0 && winding != 0) spanStart = cr.x;
                if (before != 0 && winding == 0) AddSpan(row, x0, spanStart, cr.x, 1.0f / kSubRows);
            }
        }
        for (int x = x0; x < x1; ++x) {
            float coverage = std::min(1.0f, row[static_cast<std::size_t>(x - x0)]);
            if (coverage > 0.0f) target.Blend(x, y, color, coverage);
        }
    }
}

Contour EllipseContour(glm::vec2 center, glm::vec2 radii) {
    float r = std::max(std::abs(radii.x), std::abs(radii.y));
    // A radius of 20 gives 30 segments; tiny ellipses still get 12 and huge ones stop at 256.
    int segments = std::clamp(static_cast<int>(r * 1.5f), 12, 256);
    Contour c;
    c.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * i / segments;
        c.push_back(center + glm::vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    return c;
}

std::vector<Contour> StrokeContours(const std::vector<glm::vec2>& points, float width,
                                    bool closed) {
    std::vector<Contour> out;
    float half = width * 0.5f;
    if (points.empty() || half <= 0.0f) return out;
    std::size_t n = points.size();
    // An open line has one segment fewer than points; the empty case has returned already, so n -
    // 1 cannot wrap round.
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        glm::vec2 p = points[i], q = points[(i + 1) % n];
        glm::vec2 d = q - p;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Coinciding points have no direction, and the normal would divide by zero. The circles
        // below still mark them, so a single point becomes a dot.
        if (len <= 1e-6f) continue;
        glm::vec2 normal = glm::vec2(-d.y, d.x) / len * half;
        // These quads run the opposite way to EllipseContour's circles, so the result is meant for
        // filling with keepOrientation false; filled as given, the counts would cancel where a
        // quad and a circle overlap.
        out.push_back({p + normal, q + normal, q - normal, p - normal});
    }
    // A circle at each point rounds the ends and fills the wedge left open at the outside of a
    // bend.
    for (const auto& p : points) out.push_back(EllipseContour(p, {half, half}));
    return out;
}
