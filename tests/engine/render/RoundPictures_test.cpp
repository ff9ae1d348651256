// A round button picture stays round on a button of another shape; other pictures fill theirs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"
#include "tests/engine/render/CaptureProbe.h"

namespace {

class RoundPictures : public CaptureProbe {
  protected:
    // A red disc as a kept-aspect picture and as a plain one, each on a 56x112 button.
    void SetUp() override {
        ownAssets_ = MakeTempDir();
        std::ofstream(ownAssets_ + "/pictures.json") << R"({"surfaces": {}, "pictures": {
          "Disc": {"keepAspect": true, "shapes": [{"circle": [32, 32, 30], "fill": "#ff0000"}]},
          "Plain": {"shapes": [{"circle": [32, 32, 30], "fill": "#ff0000"}]}}})";
        UseAssets(ownAssets_);
    }
    // The red run through the button's middle, across and down.
    std::pair<int, int> RedExtent(const std::string& sprite) {
        Load(
            R"({"objects": [{"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
          {"name": "Button", "components": [
            {"class": "RectTransform", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [56, 112]},
            {"class": "Image", "sprite": ")" +
            sprite + R"("}]}]}]})");
        Render(200, 200);
        int across = 0, down = 0;
        for (int x = 0; x < 200; ++x) across += Reddish(At(x, 100)) ? 1 : 0;
        for (int y = 0; y < 200; ++y) down += Reddish(At(100, y)) ? 1 : 0;
        return {across, down};
    }
};

TEST_F(RoundPictures, AKeptAspectPictureIsFittedAndAPlainOneFillsItsButton) {
    const auto [discAcross, discDown] = RedExtent("Disc");
    EXPECT_GT(discAcross, 45);
    EXPECT_NEAR(discDown, discAcross, 2) << "the disc stays round";
    const auto [plainAcross, plainDown] = RedExtent("Plain");
    EXPECT_NEAR(plainAcross, discAcross, 2);
    EXPECT_NEAR(plainDown, 2 * plainAcross, 4) << "a plain picture is stretched to its button";
}

}  // namespace
