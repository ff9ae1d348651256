// The world program is built variant by variant as shapes first need them; each of them must
// build on the driver, and a scene builds only the ones it shows.
#include <gtest/gtest.h>

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Builds a scene of four boxes that differ only in surface and picture, lit by one lamp of the
// given type. Every combination is on screen at once, so one frame asks for all of them.
std::string Shapes(const std::string& light) {
    std::string boxes;
    const char* looks[] = {"", R"(, "surface": "OakFloor")", R"(, "picture": "Key")",
                           R"(, "surface": "OakFloor", "picture": "Key")"};
    // The centres fall at x = -1.5, -0.5, 0.5 and 1.5, and with a width of 0.8 neighbouring boxes
    // keep a gap of 0.2.
    for (int i = 0; i < 4; ++i)
        boxes += R"(, {"name": "Box)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(i - 1.5) + R"(, 0, 4],
                   "components": [{"class": "MeshRenderer", "size": [0.8, 0.8, 0.8])" +
                 looks[i] + "}]}";
    return R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
              {"name": "Lamp", "position": [0, 2, 2], "components": [{"class": "Light", "type": ")" +
           light + R"("}]})" + boxes + "]}";
}

TEST(WorldVariants, EveryLookBuildsOnTheDriverAndAPlainSceneBuildsOneProgram) {
    EglOffscreen context;
    std::string error;
    ASSERT_TRUE(context.Open(error)) << error;
    context.Resize({390, 844});
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    ASSERT_TRUE(assets.Load(error)) << error;
    for (const char* light : {"Directional", "Point"}) {
        SCOPED_TRACE(light);
        EngineFixture f;
        f.Load(Shapes(light));
        // A fresh renderer for each light type starts its program count at zero, so the 4 expected
        // below is per light and not a running total.
        GlRenderer renderer(assets);
        renderer.SetCompleteFrames(true);
        renderer.Render(f.engine(), {390, 844}, {390, 844});
        EXPECT_EQ(renderer.LastFrame().boxes, 4);
        EXPECT_TRUE(renderer.Ready(error)) << error;
        EXPECT_EQ(renderer.WorldPrograms(), 4);
    }
    EngineFixture f;
    f.Load(R"({"objects": [{"name": "Camera", "components": [{"class": "Camera"}]},
                           {"name": "Box", "position": [0, 0, 4], "components": [{"class": "MeshRenderer"}]}]})");
    GlRenderer renderer(assets);
    // Constructing the renderer builds no program; the count rises to 1 only through the Render
    // call that draws the single box.
    EXPECT_EQ(renderer.WorldPrograms(), 0) << "built before anything was drawn";
    renderer.Render(f.engine(), {390, 844}, {390, 844});
    EXPECT_EQ(renderer.WorldPrograms(), 1);
}

}  // namespace
