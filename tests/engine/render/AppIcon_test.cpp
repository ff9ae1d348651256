/*
 * Draws the app icon from the shipped assets and reads its pixels back: the alpha at the corners,
 * the amber of the emblem's window and, on maskable icons, the area a mask may cut. One asset
 * database is loaded on first use and shared, while the error case builds its own from a temporary
 * folder. The expected colours come from the palette and from the icon's own backdrop, not from
 * numbers written here.
 */
#include "engine/render/AppIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/scene/AssetDatabase.h"
#include "support/ScriptRun.h"

namespace {

// Loaded on the first call and kept until the process ends. A failed load fails the running test
// but still returns the database.
AssetDatabase& GameAssets() {
    static AssetDatabase* assets = [] {
        auto* a = new AssetDatabase(HEARTHSIDE_ASSETS_DIR);
        std::string error;
        EXPECT_TRUE(a->Load(error)) << error;
        return a;
    }();
    return *assets;
}

// Alpha counts as a fourth channel. Each channel may differ by up to 3, which leaves room for
// rounding.
bool SameColour(const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(a[c] - b[c]) > 3) return false;
    return true;
}

struct IconCase {
    AppIcon::Shape shape;
    int size;
    bool opaqueCorners;  // full bleed (the mask cuts it) or a tile with a clear margin
};

// The emblem is what the icon shows: its lit window's amber is in the middle, and on a
// maskable icon nothing but the plain backdrop lies outside the circle of 40% radius that
// every mask keeps.
TEST(AppIcon, DrawsTheEmblemOnItsTileAtEachSizeInsideWhatTheMaskKeeps) {
    const IconCase cases[] = {{AppIcon::Shape::Tile, 64, false},
                              {AppIcon::Shape::Tile, 512, false},
                              {AppIcon::Shape::Maskable, 192, true},
                              {AppIcon::Shape::Maskable, 512, true}};
    glm::vec4 amber;
    ASSERT_TRUE(GameAssets().PaletteColour("Amber", amber));
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.size);
        Bitmap icon;
        std::string error;
        ASSERT_TRUE(AppIcon::Draw(GameAssets(), c.size, c.shape, icon, error)) << error;
        EXPECT_EQ(icon.width, c.size);
        EXPECT_EQ(icon.height, c.size);
        EXPECT_EQ(icon.At(0, 0)[3] == 255, c.opaqueCorners);
        EXPECT_EQ(icon.At(c.size - 1, c.size - 1)[3] == 255, c.opaqueCorners);
        int amberPixels = 0;
        // The middle half each way: pixels 16 to 47 of a 64 pixel icon.
        for (int y = c.size / 4; y < c.size * 3 / 4; ++y)
            for (int x = c.size / 4; x < c.size * 3 / 4; ++x) {
                const std::uint8_t* p = icon.At(x, y);
                if (std::abs(p[0] - amber.r * 255) < 8 && std::abs(p[1] - amber.g * 255) < 8 &&
                    std::abs(p[2] - amber.b * 255) < 8)
                    ++amberPixels;
            }
        // The threshold grows with the area: at size 64, 4096 / 400 gives 10, so at least 11 amber
        // pixels are needed.
        EXPECT_GT(amberPixels, c.size * c.size / 400) << "the emblem's lit window is missing";
        if (c.shape != AppIcon::Shape::Maskable) continue;
        const std::uint8_t* backdrop = icon.At(1, 1);
        // At size 192 the circle kept has a radius of 76.8 around (96, 96). The half added below
        // measures from pixel centres.
        const float keep = 0.4f * c.size, middle = c.size / 2.0f;
        int outside = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x)
                if (std::hypot(x + 0.5f - middle, y + 0.5f - middle) > keep &&
                    !SameColour(icon.At(x, y), backdrop))
                    ++outside;
        EXPECT_EQ(outside, 0) << "parts of the emblem lie where a mask cuts them off";
    }
}

TEST(AppIcon, AnAssetsFolderWithoutTheEmblemIsAnErrorNamingIt) {
    const std::string dir = MakeTempDir();
    // A valid file with some other picture, so that loading succeeds and the error has to come
    // from Draw.
    std::ofstream(dir + "/pictures.json") << R"({"pictures": {"Ball": {"shapes": []}}})";
    AssetDatabase assets(dir);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    Bitmap icon;
    EXPECT_FALSE(AppIcon::Draw(assets, 64, AppIcon::Shape::Tile, icon, error));
    EXPECT_NE(error.find("TitleEmblem"), std::string::npos) << error;
}

}  // namespace
