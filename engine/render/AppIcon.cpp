/*
 * Draws the icon in two layers: a backdrop described as a picture in palette colours, then the
 * emblem, scaled and blended over the middle. Both are drawn by PictureRasteriser, each with its
 * own scale from dp to pixels. The emblem's presence and the size are checked before any drawing,
 * and the first failure ends the work with a message.
 */
#include "engine/render/AppIcon.h"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/PictureRasteriser.h"
#include "engine/scene/AssetDatabase.h"

namespace {
using nlohmann::ordered_json;

const char* const kEmblem = "TitleEmblem";

ordered_json Colour(const AssetDatabase& assets, const std::string& name) {
    glm::vec4 c(0.2f, 0.15f, 0.1f, 1.0f);
    assets.PaletteColour(name, c);
    return ordered_json::array({c.r, c.g, c.b, c.a});
}

// The tile on a 100 dp square: the lodge's walnut with an amber rim.
ordered_json Backdrop(const AssetDatabase& assets, AppIcon::Shape shape) {
    ordered_json shapes = ordered_json::array();
    if (shape == AppIcon::Shape::Tile) {
        shapes.push_back({{"rect", {6, 6, 88, 88}},
                          {"radius", 20},
                          {"fill", Colour(assets, "Walnut")},
                          {"stroke", Colour(assets, "Line")},
                          {"width", 2}});
        // The inner rim lies 4 dp further in and its radius is 4 less, so both curves share a
        // corner centre, at 26 dp from each edge. It has no fill and lets the walnut show.
        shapes.push_back({{"rect", {10, 10, 80, 80}},
                          {"radius", 16},
                          {"stroke", Colour(assets, "AmberDeep")},
                          {"width", 2}});
    } else {
        // Fills the square to its corners, leaving the cut to the mask. The ring's radius of 37
        // stays inside the middle circle of 80%, whose radius is 40, even with its stroke.
        shapes.push_back({{"rect", {0, 0, 100, 100}}, {"fill", Colour(assets, "Walnut")}});
        shapes.push_back(
            {{"circle", {50, 50, 37}}, {"stroke", Colour(assets, "AmberDeep")}, {"width", 2}});
    }
    return {{"size", {100, 100}}, {"shapes", shapes}};
}

// Source-over of a whole picture at a position.
void Paint(Bitmap& onto, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Blend takes channels of 0..1, so the bytes are divided by 255. Coverage 1 leaves the
            // mixing to the picture's own alpha, and Blend drops pixels that fall outside.
            const std::uint8_t* p = picture.At(x, y);
            onto.Blend(left + x, top + y, glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f, 1.0f);
        }
}
}  // namespace

bool AppIcon::Draw(const AssetDatabase& assets, int sizePx, Shape shape, Bitmap& out,
                   std::string& error) {
    const ordered_json* emblem = assets.PictureDescription(kEmblem);
    if (!emblem) {
        error = std::string("the icon is drawn from the picture \"") + kEmblem +
                "\", which pictures.json does not have";
        return false;
    }
    if (sizePx < 16 || sizePx > 1024) {
        error = "an icon is 16 to 1024 pixels wide, not " + std::to_string(sizePx);
        return false;
    }
    // The backdrop is 100 dp wide, so an icon of 256 pixels needs a scale of 2.56.
    if (!PictureRasteriser::Rasterise(Backdrop(assets, shape), sizePx / 100.0f, out, error))
        return false;
    // The emblem fills the tile inside its rim; a maskable icon keeps it in the circle of 80%
    // that every mask leaves whole.
    const glm::vec2 size = PictureRasteriser::SizeOf(*emblem);
    const float across = (shape == Shape::Tile ? 0.74f : 0.66f) * sizePx;
    // Fitting the longer side keeps the proportions and holds both sides within across: 74 pixels
    // for a picture 148 by 100 dp give a scale of 0.5.
    const float scale = across / std::max(size.x, size.y);
    Bitmap picture;
    if (!PictureRasteriser::Rasterise(*emblem, scale, picture, error)) {
        error = std::string(kEmblem) + ": " + error;
        return false;
    }
    // Integer halves: with 25 pixels to spare, 12 go to the left and 13 to the right.
    Paint(out, picture, (out.width - picture.width) / 2, (out.height - picture.height) / 2);
    return true;
}
