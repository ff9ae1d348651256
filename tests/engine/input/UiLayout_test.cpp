#include "engine/input/UiLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/ScreenFrame.h"
#include "platform/Canvas.h"
#include "support/EngineFixture.h"

namespace {

const glm::vec2 kScreen{390.0f, 844.0f};

// A game canvas with an item box at the bottom, an arrow at the left edge and a menu button at
// the top right, and an overlay canvas (the engine's, as the banners use) with a strip at the top.
const char* const kScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "ItemBox", "components": [{"class": "RectTransform", "anchor": [0.5, 0],
      "pivot": [0.5, 0], "offset": [0, 8], "size": [300, 64]}, {"class": "Image"}]},
    {"name": "Left", "components": [{"class": "RectTransform", "anchor": [0, 0.5],
      "pivot": [0, 0.5], "offset": [8, 0], "size": [56, 72]}, {"class": "Image"}]},
    {"name": "Menu", "components": [{"class": "RectTransform", "anchor": [1, 1],
      "pivot": [1, 1], "offset": [-8, -8], "size": [72, 56]}, {"class": "Image"}]}]},
  {"name": "Overlay", "components": [{"class": "Canvas", "sortOrder": 900}], "children": [
    {"name": "Strip", "components": [{"class": "RectTransform", "anchor": [0.5, 1],
      "pivot": [0.5, 1], "size": [320, 50]}, {"class": "Image"}]}]}]})";

glm::vec4 RectOf(const std::vector<UiElement>& ui, const GameObject& object) {
    for (const UiElement& e : ui)
        if (e.object == &object) return e.rect;
    ADD_FAILURE() << object.name << " is not laid out";
    return glm::vec4(-1.0f);
}

struct SafeAreaCase {
    const char* name;
    glm::vec4 safeArea;  // left, top, right, bottom
    glm::vec2 banners;   // top, bottom
    // x, y, w, h from the top left
    glm::vec4 itemBox, left, menu, strip;
};

// The safe area bounds every canvas, the overlays' too; the game's canvases also leave the
// banner strips free, inside the safe area.
TEST(UiLayout, EveryCanvasStaysInsideTheSafeAreaAndTheGamesAlsoClearOfTheBanners) {
    const SafeAreaCase cases[] = {
        {"the whole screen",
         {0, 0, 0, 0},
         {0, 0},
         {45, 772, 300, 64},
         {8, 386, 56, 72},
         {310, 8, 72, 56},
         {35, 0, 320, 50}},
        {"a notch and a home bar",
         {0, 47, 0, 34},
         {0, 0},
         {45, 738, 300, 64},
         {8, 392.5f, 56, 72},
         {310, 55, 72, 56},
         {35, 47, 320, 50}},
        {"held sideways, the notch at the left",
         {44, 0, 44, 21},
         {0, 0},
         {45, 751, 300, 64},
         {52, 375.5f, 56, 72},
         {266, 8, 72, 56},
         {35, 0, 320, 50}},
        {"a notch and a top banner",
         {0, 47, 0, 34},
         {50, 0},
         {45, 738, 300, 64},
         {8, 417.5f, 56, 72},
         {310, 105, 72, 56},
         {35, 47, 320, 50}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.Load(kScene);
        f.Object("/Overlay").GetComponent<Canvas>()->fullScreen = true;
        f.engine().SetSafeArea(c.safeArea);
        f.engine().SetUiInsets(c.banners.x, c.banners.y);
        const std::vector<UiElement> ui = LayoutUi(f.engine(), kScreen);
        EXPECT_EQ(RectOf(ui, f.Object("/UI/ItemBox")), c.itemBox);
        EXPECT_EQ(RectOf(ui, f.Object("/UI/Left")), c.left);
        EXPECT_EQ(RectOf(ui, f.Object("/UI/Menu")), c.menu);
        EXPECT_EQ(RectOf(ui, f.Object("/Overlay/Strip")), c.strip);
    }
}

}  // namespace

namespace {

TEST(ScreenScale, TheSmallerSideScalesTheGameAndATabletGrowsItOnlyAsFarAsItsHeightAllows) {
    const struct {
        glm::vec2 screen;
        float scale;
    } cases[] = {
        {{390, 844}, 1.0f},           {{360, 640}, 360.0f / 390},   {{844, 390}, 1.0f},
        {{667, 375}, 375.0f / 390},   {{430, 932}, 430.0f / 390},   {{412, 915}, 412.0f / 390},
        {{768, 1024}, 1024.0f / 844}, {{1024, 768}, 1024.0f / 844}, {{1366, 768}, 1366.0f / 844},
        {{780, 1688}, 2.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ScreenFrame::ScaleFor(c.screen), c.scale)
            << c.screen.x << "x" << c.screen.y;
}

// A button hung from the top right corner, with a place of its own on a wide screen, and a
// row shown only on a tall one.
const char* const kAdaptiveScene = R"({"objects": [
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Menu", "components": [{"class": "RectTransform", "anchor": [1, 1], "pivot": [1, 1],
      "offset": [-8, -8], "size": [56, 56], "compact": true, "compactAnchor": [0, 1], "compactPivot": [0, 1],
      "compactOffset": [8, -8], "compactSize": [56, 56]}, {"class": "Image"}]},
    {"name": "Links", "components": [{"class": "RectTransform", "anchor": [0.5, 0], "pivot": [0.5, 0],
      "size": [300, 200], "minAreaHeight": 700}, {"class": "Image"}]}]},
  {"name": "Plain", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
    {"name": "Dot", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1],
      "size": [50, 50]}, {"class": "Image"}]}]}]})";

TEST(UiLayout, ACanvasIsScaledToTheScreenTakesItsWidePlacesSidewaysAndLeavesOutWhatDoesNotFit) {
    const struct {
        const char* name;
        glm::vec2 screen;
        glm::vec4 menu;  // x, y, w, h from the top left
        bool links;
        glm::vec4 dot;
    } cases[] = {
        {"the reference", {390, 844}, {326, 8, 56, 56}, true, {0, 0, 50, 50}},
        {"twice the reference", {780, 1688}, {652, 16, 112, 112}, true, {0, 0, 50, 50}},
        {"a short phone", {390, 664}, {326, 8, 56, 56}, false, {0, 0, 50, 50}},
        {"sideways", {844, 390}, {8, 8, 56, 56}, false, {0, 0, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.Load(kAdaptiveScene);
        const std::vector<UiElement> ui = LayoutUi(f.engine(), c.screen);
        EXPECT_EQ(RectOf(ui, f.Object("/UI/Menu")), c.menu);
        const bool links = std::any_of(ui.begin(), ui.end(), [&](const UiElement& e) {
            return e.object == &f.Object("/UI/Links");
        });
        EXPECT_EQ(links, c.links);
        EXPECT_EQ(RectOf(ui, f.Object("/Plain/Dot")), c.dot) << "one dp is one dp, unscaled";
    }
}

}  // namespace
