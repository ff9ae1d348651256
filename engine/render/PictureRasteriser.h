#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/Bitmap.h"

// Draws the pictures of assets/pictures.json. A drawing is
//   {"size": [W, H] (dp, default 64x64), "background": COLOUR, "shapes": [SHAPE, ...],
//    "slice": [left, top, right, bottom], "keepAspect": true}
// where slice (dp, optional) marks the borders that keep their size when a UI image stretches
// the picture (panels, buttons, slots): only the middle stretches; and keepAspect (optional)
// fits an unsliced picture, centred, in a rectangle of another shape (round buttons).
// with coordinates in dp from the top left, y down. A shape is one of
//   {"rect": [x, y, w, h], "radius": r}      {"circle": [cx, cy, r]}
//   {"ellipse": [cx, cy, rx, ry]}           {"ring": [cx, cy, outer, inner]}
//   {"polygon": [[x, y], ...]}              {"line": [[x, y], ...]}   (open, round caps)
//   {"arc": [cx, cy, r, fromDeg, toDeg]}    (degrees clockwise from +x; a filled arc is a pie)
//   {"text": "A", "at": [cx, cy], "size": dp, "bold": true}   (centred on "at"; drawn in the
//   player's language, "context" telling apart two translations of one English text)
// painted with "fill": COLOUR and/or "stroke": COLOUR with "width": dp (default 2), and turned
// by "rotate": degrees about "pivot": [x, y] (default the middle). A COLOUR is "#rrggbb",
// "#rrggbbaa" or [r, g, b(, a)] in 0..1. Shapes paint in order, later ones on top.
class PictureRasteriser {
  public:
    static glm::vec2 SizeOf(const nlohmann::ordered_json& drawing);
    // The slice insets in dp (left, top, right, bottom); zero when there are none (or they
    // are wrong, which Rasterise reports).
    static glm::vec4 SliceOf(const nlohmann::ordered_json& drawing);
    // "keepAspect": true: drawn at its own proportions, centred, in a rectangle of another
    // shape (a round button on a tall button stays round).
    static bool KeepsAspect(const nlohmann::ordered_json& drawing);
    // scale: pixels per dp. False, with a message naming the shape, on any fault.
    static bool Rasterise(const nlohmann::ordered_json& drawing, float scale, Bitmap& out,
                          std::string& error);
};
