/*
 * Small JSON drawings are rasterised into bitmaps and judged by the alpha or colour of a few
 * chosen pixels, and faulty drawings by the error text they give. The second half takes the
 * pictures of the real asset database, loaded once on first use and shared by the later tests, and
 * draws them through the same rasteriser at a given width. Those bitmaps are compared pair by
 * pair, so that item icons and colour marks stay distinguishable at 48 dp.
 */
#include "engine/render/PictureRasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Scripts/Items/Item.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/Registry.h"

using nlohmann::ordered_json;

namespace {

// Wraps one or more comma-separated shape objects in a 64 by 64 drawing. A failed draw is recorded
// but does not stop the test, so the caller still gets a bitmap back and goes on to probe it.
Bitmap Draw(const std::string& shapesJson, float scale = 1.0f) {
    ordered_json drawing =
        ordered_json::parse(R"({"size": [64, 64], "shapes": [)" + shapesJson + "]}");
    Bitmap out;
    std::string error;
    EXPECT_TRUE(PictureRasteriser::Rasterise(drawing, scale, out, error)) << error;
    return out;
}

int Alpha(const Bitmap& b, int x, int y) {
    return b.At(x, y)[3];
}

// Pixels in painted must have alpha above 200 and those in clear below 30. The gap between the
// limits leaves edge blending undecided, so pick points well inside or outside a shape.
struct ShapeCase {
    const char* name;
    const char* shape;
    std::vector<std::pair<int, int>> painted;
    std::vector<std::pair<int, int>> clear;
};

TEST(PictureRasteriser, PaintsEachShapeWhereItsCoordinatesSay) {
    // Some probes settle a convention as well as a shape. The rotated rect has its centre at (50,
    // 32); a quarter turn about the drawing's middle (32, 32) moves that to (32, 50), whereas a
    // turn about its own centre would leave (50, 32) painted. The pie from 0 to 90 paints (38, 38)
    // but not (38, 26), so angles run from the right towards the bottom, with y pointing down.
    const ShapeCase cases[] = {
        {"rect",
         R"({"rect": [10, 10, 20, 20], "fill": "#ff0000"})",
         {{11, 11}, {28, 28}},
         {{8, 8}, {31, 20}}},
        {"rounded rect keeps its corners clear",
         R"({"rect": [10, 10, 40, 40], "radius": 12, "fill": "#ff0000"})",
         {{30, 11}, {11, 30}},
         {{10, 10}, {49, 49}}},
        {"circle",
         R"({"circle": [32, 32, 10], "fill": "#ff0000"})",
         {{32, 32}, {24, 32}},
         {{24, 24}, {44, 32}}},
        {"ellipse",
         R"({"ellipse": [32, 32, 20, 6], "fill": "#ff0000"})",
         {{14, 32}, {32, 27}},
         {{32, 22}, {54, 32}}},
        {"ring has a hole",
         R"({"ring": [32, 32, 20, 10], "fill": "#ff0000"})",
         {{32, 17}, {47, 32}},
         {{32, 32}, {36, 36}}},
        {"polygon",
         R"({"polygon": [[0, 0], [40, 0], [0, 40]], "fill": "#ff0000"})",
         {{5, 5}, {30, 3}},
         {{30, 30}}},
        {"line is a band along its points",
         R"({"line": [[4, 32], [60, 32]], "stroke": "#ff0000", "width": 4})",
         {{10, 31}, {10, 33}},
         {{10, 27}, {10, 37}}},
        {"stroke leaves the inside clear",
         R"({"rect": [10, 10, 40, 40], "stroke": "#ff0000", "width": 2})",
         {{10, 30}, {30, 49}},
         {{30, 30}}},
        {"pie fills its sector only",
         R"({"arc": [32, 32, 20, 0, 90], "fill": "#ff0000"})",
         {{38, 38}},
         {{26, 26}, {38, 26}}},
        {"rotate turns about the middle",
         R"({"rect": [40, 28, 20, 8], "fill": "#ff0000", "rotate": 90})",
         {{32, 50}},
         {{50, 32}}},
        {"text",
         R"({"text": "I", "at": [32, 32], "size": 40, "fill": "#000000"})",
         {{32, 24}, {32, 40}},
         {{2, 2}, {62, 62}, {20, 32}}},
    };
    for (const auto& c : cases) {
        Bitmap b = Draw(c.shape);
        for (auto [x, y] : c.painted)
            EXPECT_GT(Alpha(b, x, y), 200) << c.name << " at " << x << "," << y;
        for (auto [x, y] : c.clear)
            EXPECT_LT(Alpha(b, x, y), 30) << c.name << " at " << x << "," << y;
    }
}

TEST(PictureRasteriser, ScaleGivesPixelsPerDpAndLaterShapesPaintOnTop) {
    // At scale 2, pixel (50, 50) is drawing point (25, 25), inside both rects, while pixel (10,
    // 10) is (5, 5), in the red one only. Pixel (120, 10) is (60, 5), outside both.
    Bitmap b = Draw(
        R"({"rect": [0, 0, 32, 32], "fill": "#ff0000"}, {"rect": [16, 16, 32, 32], "fill": "#0000ff"})",
        2.0f);
    ASSERT_EQ(b.width, 128);
    ASSERT_EQ(b.height, 128);
    EXPECT_EQ(b.At(10, 10)[0], 255);  // red alone
    EXPECT_EQ(b.At(50, 50)[2], 255);  // overlap: blue on top
    EXPECT_EQ(b.At(50, 50)[0], 0);
    EXPECT_EQ(Alpha(b, 120, 10), 0);
}

TEST(PictureRasteriser, HalfCoveredEdgePixelsAreBlended) {
    // The left edge at 10.5 covers half of pixel column 10, so its alpha is near 255 / 2, while
    // column 11 is covered whole.
    Bitmap b = Draw(R"({"rect": [10.5, 10, 20, 20], "fill": "#ffffff"})");
    EXPECT_NEAR(Alpha(b, 10, 20), 128, 20);
    EXPECT_EQ(Alpha(b, 11, 20), 255);
}

TEST(PictureRasteriser, RejectsFaultyDrawingsNamingTheShape) {
    // Each expected text is a fragment to be found anywhere in the error. The second case puts a
    // good circle before the bad rect, which proves that the index, counted from 0, points at the
    // shape at fault and not simply at the first.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"rect": [0, 0, 10, 10], "fill": "red"}]})", "shapes[0]: fill must be"},
        {R"({"shapes": [{"circle": [5, 5, 3], "fill": "#ff0000"}, {"rect": [0, 0, 10]}]})",
         "shapes[1]: rect takes 4"},
        {R"({"shapes": [{"circle": [5, 5, 3]}]})", "needs a fill or a stroke"},
        {R"({"shapes": [{"blob": [1]}]})", "needs one of"},
        {R"({"shapes": [{"circle": [5, 5, 3], "fill": "#000000", "radius": 2}]})",
         "circle has no setting \"radius\""},
        {R"({"shapes": [{"line": [[0, 0], [5, 5]], "fill": "#000000"}]})", "stroked only"},
        {R"({"size": [0, 10], "shapes": []})", "size must be"},
        {R"({"colour": "#ffffff", "shapes": []})", "no setting \"colour\""},
        {R"({"size": [10, 10]})", "list of \"shapes\""},
    };
    for (const auto& [text, expected] : cases) {
        Bitmap b;
        std::string error;
        EXPECT_FALSE(PictureRasteriser::Rasterise(ordered_json::parse(text), 1.0f, b, error))
            << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

// --- the shipped pictures --------------------------------------------------------------------

AssetDatabase& Assets() {
    // The lambda runs on the first call only. A failed load is therefore reported in whichever
    // test asks first, and later tests get the same database without another attempt. It is not
    // deleted, so no destructor runs at exit.
    static AssetDatabase* assets = [] {
        auto* a = new AssetDatabase(HEARTHSIDE_ASSETS_DIR);
        std::string error;
        if (!a->Load(error)) ADD_FAILURE() << error;
        return a;
    }();
    return *assets;
}

// Draws a picture dp pixels wide, with the height following from the drawing's own proportions: a
// drawing 64 wide asked for at 48 gets scale 0.75. An unknown name records a failure and returns
// an empty bitmap.
Bitmap Shipped(const std::string& name, float dp) {
    const ordered_json* d = Assets().PictureDescription(name);
    Bitmap out;
    std::string error;
    if (!d) {
        ADD_FAILURE() << "no picture " << name;
        return out;
    }
    float scale = dp / PictureRasteriser::SizeOf(*d).x;
    EXPECT_TRUE(PictureRasteriser::Rasterise(*d, scale, out, error)) << name << ": " << error;
    return out;
}

// Every item type has an icon of the same name.
const std::vector<std::string>& ItemTypes() {
    return DescribeEnum(Item::Type{}).members;
}

TEST(ShippedPictures, EveryPictureDrawsWithoutFault) {
    for (const auto& name : Assets().PictureNames()) {
        Bitmap b = Shipped(name, 64.0f);
        EXPECT_GT(b.width, 0) << name;
    }
}

// At 48 dp each item icon must fill a fair part of its square and differ clearly from every
// other icon (no two items read the same in the item box).
TEST(ShippedPictures, ItemIconsAreDistinctAt48Dp) {
    // Kept in the order of ItemTypes(), one icon per name, so that an index here also finds the
    // name for the failure message.
    std::vector<Bitmap> icons;
    for (const std::string& name : ItemTypes()) {
        Bitmap b = Shipped(name, 48.0f);
        ASSERT_EQ(b.width, 48) << name;
        int opaque = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) opaque += b.At(x, y)[3] > 128;
        // One eighth of the 2304 pixels, 288, must be more than half opaque.
        EXPECT_GT(opaque, 48 * 48 / 8) << name << " is too faint or small at 48 dp";
        icons.push_back(std::move(b));
    }
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            // The mean difference per byte over all four channels, scaled to between 0 and 1. The
            // limit of 0.04 is about 10 levels of 255 averaged over the icon, so a small detail in
            // one corner is not enough to tell two icons apart.
            double diff = 0;
            for (std::size_t k = 0; k < icons[i].rgba.size(); ++k)
                diff += std::abs(icons[i].rgba[k] - icons[j].rgba[k]);
            diff /= static_cast<double>(icons[i].rgba.size()) * 255.0;
            EXPECT_GT(diff, 0.04) << ItemTypes()[i] << " and " << ItemTypes()[j] << " look alike";
        }
}

// Colour clues must still differ for a player who cannot tell the colours apart: compared as
// black-and-white silhouettes (each thresholded at its own mean brightness), every pair differs.
TEST(ShippedPictures, ColourCluesDifferWithoutTheirColour) {
    const char* marks[] = {"ColourRed",    "ColourBlue",   "ColourGreen",
                           "ColourYellow", "ColourPurple", "ColourOrange"};
    std::vector<std::vector<bool>> silhouettes;
    for (const char* name : marks) {
        Bitmap b = Shipped(name, 48.0f);
        std::vector<float> grey;
        float mean = 0;
        for (int i = 0; i < b.width * b.height; ++i) {
            const std::uint8_t* p = &b.rgba[static_cast<std::size_t>(i) * 4];
            float a = p[3] / 255.0f;
            // Lays the pixel over white before weighing its channels, so a fully transparent pixel
            // counts as 255 whatever colour it holds, and opaque pure red as 76.5.
            float g = a * (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) + (1 - a) * 255.0f;
            grey.push_back(g);
            mean += g;
        }
        // With a threshold relative to each mark, the same shape in a dark and in a pale colour
        // gives much the same silhouette and fails below. A fixed threshold could pass such a pair
        // on brightness alone.
        mean /= static_cast<float>(grey.size());
        std::vector<bool> s;
        for (float g : grey) s.push_back(g < mean);
        silhouettes.push_back(s);
    }
    for (std::size_t i = 0; i < silhouettes.size(); ++i)
        for (std::size_t j = i + 1; j < silhouettes.size(); ++j) {
            int differ = 0;
            for (std::size_t k = 0; k < silhouettes[i].size(); ++k)
                differ += silhouettes[i][k] != silhouettes[j][k];
            // More than 192 of the 2304 pixels, one in twelve, must change sides between two
            // marks.
            EXPECT_GT(differ, 48 * 48 / 12)
                << marks[i] << " and " << marks[j] << " differ only by colour";
        }
}

}  // namespace
