/*
 * Tests that painted surface textures tile, differ by pattern and seed, and refuse broken
 * descriptions, and that the GL texture array holding them fills in over several frames and keeps
 * its colours. The painter tests need no GL context: they compare bitmaps in memory. The layer
 * tests open an offscreen context first, ask for surfaces with Find, then call Refine to have them
 * painted in full. Both groups draw on one asset database, loaded on first use and shared by the
 * tests.
 */
#include "engine/render/SurfacePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlApi.h"
#include "engine/render/SurfaceLayers.h"
#include "engine/scene/AssetDatabase.h"

namespace {

using nlohmann::ordered_json;

// The database is loaded once, on the first call, and never deleted, so references to it stay good
// until the process ends. A failed load counts against whichever test called first; later callers
// get the same database with no second report.
AssetDatabase& Assets() {
    static AssetDatabase* assets = [] {
        auto* a = new AssetDatabase(HEARTHSIDE_ASSETS_DIR);
        std::string error;
        if (!a->Load(error)) ADD_FAILURE() << error;
        return a;
    }();
    return *assets;
}

// The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After a
// refusal the caller therefore goes on with whatever is in the bitmap.
Bitmap Paint(const ordered_json& pattern, int px = 64) {
    Bitmap out;
    std::string error;
    EXPECT_TRUE(SurfacePainter::Paint(pattern, px, out, error)) << pattern.dump() << ": " << error;
    return out;
}

// How far apart two columns (or rows) of a picture are, on average per channel.
double LineDifference(const Bitmap& b, bool columns, int i, int j) {
    double sum = 0;
    // The loop runs to the width for rows as well as columns, so the bitmap must be square. Alpha
    // is left out. Two lines that are 6 apart in every colour channel give 6, whatever the size of
    // the picture.
    for (int k = 0; k < b.width; ++k)
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t* p = columns ? b.At(i, k) : b.At(k, i);
            const std::uint8_t* q = columns ? b.At(j, k) : b.At(k, j);
            sum += std::abs(p[c] - q[c]);
        }
    return sum / (b.width * 3);
}

TEST(SurfacePainter, EveryShippedSurfacePaintsAndRunsOnAcrossItsEdges) {
    // With no names the loop below would pass without checking anything.
    ASSERT_FALSE(Assets().SurfaceNames().empty());
    for (const auto& name : Assets().SurfaceNames()) {
        SCOPED_TRACE(name);
        Bitmap b = Paint(*Assets().SurfaceDescription(name), 128);
        ASSERT_EQ(b.width, 128);
        // The last column goes on into the first as the pattern's own columns go on into the
        // next (no bigger a step than nineteen in twenty of those): a seam would stand out.
        for (bool columns : {true, false}) {
            // A picture 128 pixels wide has 127 neighbouring pairs inside it. The pair that joins
            // the last line to the first is kept out of this list, as it is the one being judged.
            std::vector<double> inside;
            for (int i = 0; i + 1 < b.width; ++i)
                inside.push_back(LineDifference(b, columns, i, i + 1));
            std::sort(inside.begin(), inside.end());
            // With 127 sorted steps the index is 127 * 19 / 20 = 120, so the seam may be as large
            // as the 121st smallest step. The extra 1.0 gives room to patterns whose steps are
            // close to zero.
            EXPECT_LE(LineDifference(b, columns, b.width - 1, 0),
                      inside[inside.size() * 19 / 20] + 1.0)
                << (columns ? "left and right edges" : "top and bottom edges");
        }
    }
}

TEST(SurfacePainter, EachPatternHasItsOwnLookAndItsSeedItsOwnVariation) {
    const char* kinds[] = {"planks", "logs", "tiles", "fabric", "bark", "grass", "stone", "metal"};
    std::vector<Bitmap> looks;
    for (const char* kind : kinds) {
        // No seed is set here: this painting is the default one that seeds 1 and 0 are compared
        // with below.
        ordered_json p = {{"pattern", kind}, {"colors", {"#805030", "#d0a070"}}};
        looks.push_back(Paint(p));
        // Not a flat colour: the pattern draws something.
        double spread =
            LineDifference(looks.back(), true, 3, 40) + LineDifference(looks.back(), false, 5, 37);
        EXPECT_GT(spread, 1.0) << kind;
        p["seed"] = 1;
        Bitmap other = Paint(p);
        EXPECT_NE(other.rgba, looks.back().rgba) << kind << ": the seed changed nothing";
        p["seed"] = 0;
        EXPECT_EQ(Paint(p).rgba, looks.back().rgba) << kind << ": seed 0 is the default";
    }
    // Colours and size are the same for all the kinds, so only the pattern can make two of these
    // bitmaps differ.
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_NE(looks[i].rgba, looks[j].rgba) << kinds[i] << " and " << kinds[j];
}

TEST(SurfacePainter, BrokenDescriptionsAreRefusedNamingTheSetting) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colors": ["#ffffff"]})", "a surface needs a \"pattern\""},
        {R"({"pattern": "marble", "colors": ["#ffffff"]})", "unknown pattern \"marble\""},
        {R"({"pattern": "tiles"})", "colors takes a list of 1 to 8 colours"},
        {R"({"pattern": "tiles", "colors": []})", "colors takes a list of 1 to 8 colours"},
        {R"({"pattern": "tiles", "colors": ["red"]})",
         "colors[0] must be \"#rrggbb\" or a palette colour"},
        {R"({"pattern": "tiles", "colors": ["#ffffff"], "boards": 4})",
         "tiles has no setting \"boards\""},
        {R"({"pattern": "planks", "colors": ["#ffffff"], "boards": 0})",
         "boards must be from 1 to 64"},
        {R"({"pattern": "planks", "colors": ["#ffffff"], "boards": 2.5})",
         "boards must be a whole number"},
        {R"({"pattern": "tiles", "colors": ["#ffffff"], "tiles": [4]})",
         "tiles takes two whole numbers"},
        {R"({"pattern": "stone", "colors": ["#ffffff"], "lineWidth": 0.9})",
         "lineWidth must be from 0 to 0.4"},
        {R"({"pattern": "metal", "colors": ["#ffffff"], "rivets": 1})",
         "rivets must be true or false"},
        {R"({"pattern": "bark", "colors": ["#ffffff"], "tile": [1, 0]})",
         "tile takes [width, height] in metres"},
    };
    for (const auto& [text, message] : cases) {
        Bitmap out;
        std::string error;
        EXPECT_FALSE(SurfacePainter::Paint(ordered_json::parse(text), 32, out, error)) << text;
        // Only the start of the message is compared, so the painter may add detail after it.
        EXPECT_TRUE(error.starts_with(message)) << text << ": " << error;
    }
    // Here the size is at fault: 100 lies between 64 and 128.
    Bitmap out;
    std::string error;
    EXPECT_FALSE(SurfacePainter::Paint(
        ordered_json::parse(R"({"pattern": "grass", "colors": ["#00ff00"]})"), 100, out, error));
    EXPECT_NE(error.find("power of two"), std::string::npos) << error;
}

TEST(SurfaceLayers, NewSurfacesAreSketchedAtOnceAndPaintedInFullAFewPerFrame) {
    // Declared before the layers, so it is destroyed after them and the context is still there
    // when their destructor runs.
    EglOffscreen context;
    std::string error;
    ASSERT_TRUE(context.Open(error)) << error;
    SurfaceLayers layers(Assets());
    EXPECT_EQ(layers.Texture(), 0u) << "nothing allocated before a surface is shown";
    const char* shown[] = {"OakFloor", "LogWall", "SofaFabric"};
    for (const char* name : shown) {
        const SurfaceLayers::Layer* layer = layers.Find(name);
        ASSERT_NE(layer, nullptr) << name;
        glm::vec2 tile = SurfacePainter::TileOf(*Assets().SurfaceDescription(name));
        // perMetre is the reciprocal of the tile's width: a tile 2 metres wide repeats 0.5 times a
        // metre, and 0.5 * 2 = 1. The check holds whatever size the description sets.
        EXPECT_FLOAT_EQ(layer->perMetre.x * tile.x, 1.0f) << name;
    }
    EXPECT_NE(layers.Texture(), 0u);
    // Asking again must give the same layer, not a second one, so three surfaces remain to be
    // painted below.
    EXPECT_EQ(layers.Find("OakFloor"), layers.Find("OakFloor"));
    // With no time to spare, each frame still paints one in full.
    for (int frame = 0; frame < 3; ++frame) {
        // Pending is read before each Refine, so it must hold with three, two and then one surface
        // left, and turn false only after the third call.
        EXPECT_TRUE(layers.Pending()) << "frame " << frame;
        layers.Refine(false, 0.0);
    }
    EXPECT_FALSE(layers.Pending());
    // A capture paints everything it shows in full at once.
    layers.Find("BathTiles");
    layers.Find("Lawn");
    layers.Refine(true);
    EXPECT_FALSE(layers.Pending());
    // A name it cannot supply gives null, so callers must check the pointer before they read the
    // layer.
    EXPECT_EQ(layers.Find("Marble"), nullptr);
}

// A software GL keeps every layer and level in the process's memory: they take 16 bits a texel,
// and still show the pattern as it was painted, colour for colour.
TEST(SurfaceLayers, LayersTakeSixteenBitsATexelAndKeepThePaintedColours) {
    EglOffscreen context;
    std::string error;
    ASSERT_TRUE(context.Open(error)) << error;
    SurfaceLayers layers(Assets());
    const SurfaceLayers::Layer* layer = layers.Find("SofaFabric");
    ASSERT_NE(layer, nullptr);
    // The layer pointer taken above is read again after this second Find, so it has to stay valid
    // while surfaces are added.
    layers.Find("OakFloor");
    // The layer must be painted in full before it is read back, as a sketch would not match the
    // full painting below.
    layers.Refine(true);
    glBindTexture(GL_TEXTURE_2D_ARRAY, layers.Texture());
    GLint bits[4] = {};
    const GLenum channels[4] = {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE,
                                GL_TEXTURE_ALPHA_SIZE};
    for (int c = 0; c < 4; ++c)
        glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, channels[c], &bits[c]);
    // Only the sum is fixed, so a split of 5, 6, 5 and 0 passes as well as 5, 5, 5 and 1.
    EXPECT_EQ(bits[0] + bits[1] + bits[2] + bits[3], 16);

    const int px = SurfaceLayers::kLayerPx;
    Bitmap painted;
    // The reference is painted at the layer's own size, so each texel has one pixel to be compared
    // with and no scaling comes between them.
    ASSERT_TRUE(
        SurfacePainter::Paint(*Assets().SurfaceDescription("SofaFabric"), px, painted, error))
        << error;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, layers.Texture(), 0,
                              static_cast<GLint>(layer->index));
    // A row is px * 4 bytes, already a multiple of GL's default pack alignment of 4, so no padding
    // is added and this size is exact.
    std::vector<std::uint8_t> read(static_cast<std::size_t>(px) * px * 4);
    glReadPixels(0, 0, px, px, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    int worst = 0;
    for (std::size_t i = 0; i < read.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(read[i + c] - painted.rgba[i + c]));
    // Fewer bits mean rounding: a channel held in 5 bits has steps of 255 / 31, about 8.2, so
    // rounding to the nearest is off by a little over 4 at most.
    EXPECT_LE(worst, 5) << "channels apart by up to " << worst;
}

}  // namespace
