// The world program is built variant by variant as shapes first need them; each of them must
// build on the driver, and a scene builds only the ones it shows.
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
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

// What the process's heap holds in use, its large blocks included.
double HeapInUseMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Mesa's GLSL compiler holds its built-in library (megabytes) from the first compile on; once a
// frame's programs are linked the renderer lets it go, so a lodge with every variant linked does
// not carry it through the game. Seen from outside: the next link after such a frame builds the
// library again, and the heap grows by it.
TEST(WorldVariants, TheShaderCompilerIsLetGoOnceAFramesProgramsAreLinked) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser's heap is not the process's own";
#endif
    EglOffscreen context;
    std::string error;
    ASSERT_TRUE(context.Open(error)) << error;
    context.Resize({390, 844});
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    ASSERT_TRUE(assets.Load(error)) << error;
    EngineFixture f;
    f.Load(Shapes("Point"));
    GlRenderer renderer(assets);
    renderer.Render(f.engine(), {390, 844}, {390, 844});
    ASSERT_EQ(renderer.WorldPrograms(), 4);
    const char* const vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* const fragment =
        "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    const double before = HeapInUseMb();
    const unsigned program = LinkProgram(vertex, fragment, "", error);
    const double grown = HeapInUseMb() - before;
    glDeleteProgram(program);
    ReleaseCompilerAfterLinks();
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_GT(grown, 3.0) << "the compiler was still there after the frame";
}

}  // namespace
