#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/Bitmap.h"

// Draws the repeating patterns of pictures.json's "surfaces". A pattern is
//   {"pattern": KIND, "tile": [W, H], "colors": [COLOUR, ...], "seed": N, SETTINGS}
// where the tile is the size in metres of one repeat on a face (default [1, 1]), the colours
// are what its pieces are drawn from (one piece to the next varies between them), and the
// seed picks one of the pattern's many variations. KIND and its settings, each optional:
//   planks  "boards" across the tile (6), "joints" where boards end, per board (1),
//           "line" COLOUR of the gaps, "grain" 0..1 (0.5), "vertical": boards up the face
//   logs    "logs" across the tile (4), "line" COLOUR of the chinking, "grain" 0..1 (0.6)
//   tiles   "tiles": [columns, rows] ([4, 4]), "line" COLOUR of the grout, "lineWidth" as a
//           share of a tile (0.06)
//   fabric  "threads" across the tile (40): colours 0 and 1 are the two thread directions
//   bark    "ridges" across the tile (7)
//   grass   "blades" 0..1, how fine the blades are (0.5)
//   stone   "stones" in the tile (9), "line" COLOUR of the mortar, "lineWidth" (0.05)
//   metal   "plates": [columns, rows] ([1, 1]), "line" COLOUR of the seams, "rivets": true
// Every pattern tiles without a seam: its right edge runs on into its left, its bottom into
// its top.
class SurfacePainter {
  public:
    // Metres one repeat covers; [1, 1] when the description does not say (or says wrongly).
    static glm::vec2 TileOf(const nlohmann::ordered_json& pattern);
    // A square of sizePx pixels (a power of two). False, with a message naming the setting, on
    // any fault.
    static bool Paint(const nlohmann::ordered_json& pattern, int sizePx, Bitmap& out,
                      std::string& error);
};
