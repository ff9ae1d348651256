#include "engine/render/PanCue.h"

#include <algorithm>

#include "engine/input/ScreenFrame.h"

namespace {
constexpr float kShadeDp = 36.0f;    // the dark band at an edge with more beyond
constexpr float kChevronDp = 40.0f;  // its width
constexpr float kStrokeDp = 5.0f;
constexpr float kBarDp = 4.0f;  // the scroll bar's width, kBarInsetDp from the edge
constexpr float kBarInsetDp = 2.5f;
constexpr float kMoreDp = 0.5f;  // less than this beyond an edge is none
const glm::vec4 kShade(0.0f, 0.0f, 0.0f, 0.45f);
const glm::vec4 kClear(0.0f, 0.0f, 0.0f, 0.0f);
const glm::vec4 kMark(1.0f, 0.97f, 0.9f, 0.9f);
const glm::vec4 kHalo(0.0f, 0.0f, 0.0f, 0.35f);
const glm::vec4 kTrack(0.0f, 0.0f, 0.0f, 0.45f);

void Quad(std::vector<PanCue::Vertex>& out, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d,
          glm::vec4 ca, glm::vec4 cb, glm::vec4 cc, glm::vec4 cd) {
    out.insert(out.end(), {{a, ca}, {b, cb}, {c, cc}, {a, ca}, {c, cc}, {d, cd}});
}

void Rect(std::vector<PanCue::Vertex>& out, glm::vec4 r, glm::vec4 colour) {
    Quad(out, {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}, colour,
         colour, colour, colour);
}

// A chevron pointing up (dir -1) or down (dir 1) with its tip at `tip`, on a dark halo so
// that it shows on a light wall as on a dark floor.
void Chevron(std::vector<PanCue::Vertex>& out, glm::vec2 tip, float dir, float s) {
    const float half = kChevronDp * 0.5f * s, rise = kChevronDp * 0.35f * s;
    auto arms = [&](glm::vec2 at, float stroke, float wider, glm::vec4 colour) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 end(at.x + side * (half + wider), at.y - dir * (rise + wider));
            const glm::vec2 thick(0, dir * stroke);
            Quad(out, at, end, end + thick, at + thick, colour, colour, colour, colour);
        }
    };
    const float halo = 2.0f * s;
    arms(tip - glm::vec2(0, dir * halo), kStrokeDp * s + 2.0f * halo, halo, kHalo);
    arms(tip, kStrokeDp * s, 0.0f, kMark);
}
}  // namespace

PanCue PanCue::For(const ScreenFrame& frame, float reach, float offset) {
    PanCue cue;
    if (reach < kMoreDp) return cue;
    const glm::vec4 g = frame.game;
    const float s = frame.scale;
    cue.moreAbove = reach - offset >= kMoreDp;
    cue.moreBelow = reach + offset >= kMoreDp;
    const float mid = g.x + g.z * 0.5f, shade = kShadeDp * s, margin = 8.0f * s;
    if (cue.moreAbove) {
        Quad(cue.triangles, {g.x, g.y}, {g.x + g.z, g.y}, {g.x + g.z, g.y + shade},
             {g.x, g.y + shade}, kShade, kShade, kClear, kClear);
        Chevron(cue.triangles, {mid, g.y + margin}, -1.0f, s);
    }
    if (cue.moreBelow) {
        const float bottom = g.y + g.w;
        Quad(cue.triangles, {g.x, bottom - shade}, {g.x + g.z, bottom - shade}, {g.x + g.z, bottom},
             {g.x, bottom}, kClear, kClear, kShade, kShade);
        Chevron(cue.triangles, {mid, bottom - margin}, 1.0f, s);
    }
    // The bar: the whole view is its length, the window in view its thumb.
    const float whole = 2.0f * reach + g.w;
    const glm::vec4 track(g.x + g.z - (kBarInsetDp + kBarDp) * s, g.y + margin, kBarDp * s,
                          g.w - 2.0f * margin);
    cue.thumb = {track.x, track.y + track.w * (reach - offset) / whole, track.z,
                 track.w * g.w / whole};
    // A dark rim round the bar, so that its light thumb shows on a pale wall.
    const float rim = 1.5f * s;
    Rect(cue.triangles, track + glm::vec4(-rim, -rim, 2.0f * rim, 2.0f * rim), kTrack);
    Rect(cue.triangles, cue.thumb, kMark);
    return cue;
}
