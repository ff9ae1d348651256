// A window's frames spend a few milliseconds at most on drawing new pictures, so a screen full
// of them arrives over a few frames instead of in one long one; a capture draws them all.
#include <gtest/gtest.h>

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "support/EngineFixture.h"

namespace {

TEST(PictureBudget, NewPicturesArriveOverAFewFramesAndACaptureDrawsThemAtOnce) {
    EglOffscreen context;
    std::string error;
    ASSERT_TRUE(context.Open(error)) << error;
    context.Resize({390, 844});
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    ASSERT_TRUE(assets.Load(error)) << error;
    // Two dozen new pictures on screen at once: more than a frame draws at any build's speed.
    EngineFixture f;
    std::string images;
    int n = 0;
    for (const auto& name : assets.PictureNames()) {
        if (n == 24) break;
        images += (n ? "," : "") + std::string(R"({"name": "P)") + std::to_string(n) +
                  R"(", "components": [{"class": "RectTransform", "size": [20, 20]},
                   {"class": "Image", "sprite": ")" +
                  name + R"("}]})";
        ++n;
    }
    f.Load(R"({"objects": [{"name": "UI", "components": [{"class": "Canvas"}], "children": [)" +
           images + "]}]}");

    GlRenderer window(assets);
    window.Render(f.engine(), {390, 844}, {390, 844});
    const int first = window.LastFrame().quads;
    EXPECT_GE(first, 1) << "a frame draws at least one new picture";
    EXPECT_LT(first, n) << "one frame drew every picture";
    int frames = 1;
    while (window.LastFrame().quads < n && frames < 200) {
        window.Render(f.engine(), {390, 844}, {390, 844});
        ++frames;
    }
    EXPECT_GE(window.LastFrame().quads, n) << "after " << frames << " frames";

    GlRenderer capture(assets);
    capture.SetCompleteFrames(true);
    capture.Render(f.engine(), {390, 844}, {390, 844});
    EXPECT_GE(capture.LastFrame().quads, n);
}

}  // namespace
