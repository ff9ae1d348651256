#include "engine/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/ViewCamera.h"
#include "engine/lang/Language.h"
#include "engine/lang/PoCatalogue.h"
#include "engine/render/OffscreenCapture.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

namespace {

// Canvas sizes in these scenes map one to one to pixels, so the expected places below are worked
// out directly from the two numbers.
constexpr int kW = 120, kH = 200;

// A camera at the origin looking along +z, and whatever the case adds.
std::string Scene(const std::string& extraObjects) {
    return R"({"objects": [
      {"name": "Camera", "components": [{"class": "Camera", "scaleWithScreen": false, "isMain": true, "fieldOfView": 60}]})" +
           (extraObjects.empty() ? "" : ",\n" + extraObjects) + "]}";
}

struct Rgb {
    int r, g, b;
};

// Holds one engine, one capture and the last frame drawn. GoogleTest builds a new fixture for each
// test, so the atlas starts afresh there, but several Render calls in one test share it.
class Offscreen : public ::testing::Test {
  protected:
    // Counts from the top left with y downwards, and does not clamp: x has to be below kW and y
    // below kH.
    Rgb Pixel(int x, int y) const {
        const std::uint8_t* p = frame_.At(x, y);
        return {p[0], p[1], p[2]};
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The test is marked as
    // failed but goes on with whatever frame_ holds.
    void Render(const std::string& scene) {
        fixture_.Load(scene);
        std::string error;
        ASSERT_TRUE(capture_.Render(fixture_.engine(), assets_, kW, kH, frame_, error)) << error;
    }
    // What an empty scene looks like, read at one corner. It uses an engine and a bitmap of its
    // own, so the fixture's scene and frame_ stay as they are.
    Rgb Background() {
        EngineFixture empty;
        empty.Load(Scene(""));
        Bitmap b;
        std::string error;
        EXPECT_TRUE(capture_.Render(empty.engine(), assets_, kW, kH, b, error)) << error;
        return {b.At(0, 0)[0], b.At(0, 0)[1], b.At(0, 0)[2]};
    }

    // Red may be darkened by shading down to 101, but green and blue must stay under 30, so white,
    // grey and yellow do not pass.
    static bool Reddish(Rgb c) { return c.r > 100 && c.g < 30 && c.b < 30; }
    static bool Same(Rgb a, Rgb b) {
        // The three differences are added up: 2, 2 and 1 still count as the same, 2, 2 and 2 do
        // not.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 6;
    }

    EngineFixture fixture_;
    AssetDatabase assets_{HEARTHSIDE_ASSETS_DIR};
    OffscreenCapture capture_;
    Bitmap frame_;

    // Loading is done here and not in a constructor because ASSERT_TRUE returns from the function,
    // which a constructor does not allow.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(assets_.Load(error)) << error;
    }
};

const char* const kRedBox = R"({"name": "Box", "position": [0, 0, 5],
    "components": [{"class": "MeshRenderer", "size": [1, 1, 1], "color": "#ff0000"}]})";

TEST_F(Offscreen, ABoxInFrontOfTheCameraCoversTheCentreWithItsColour) {
    Render(Scene(kRedBox));
    EXPECT_TRUE(Reddish(Pixel(kW / 2, kH / 2)));
    // A 1 m box 5 m away under a 60 degree view spans about a sixth of the height: the corners
    // stay clear.
    EXPECT_FALSE(Reddish(Pixel(2, 2)));
    // The front face is at z 4.5, where the view is 2 * 4.5 * tan(30) = 5.2 m high. One metre is
    // then about 38 of the 200 rows, or 19 each way from row 100, so row 60 is well clear.
    EXPECT_FALSE(Reddish(Pixel(kW / 2, kH / 2 - 40)));
}

TEST_F(Offscreen, ABoxOffToTheRightLandsRightOfCentre) {
    // x right in the picture is +x in the world, y up is +y.
    Render(Scene(R"({"name": "Box", "position": [1.2, 1.2, 5],
        "components": [{"class": "MeshRenderer", "size": [0.6, 0.6, 0.6], "color": "#ff0000"}]})"));
    EXPECT_FALSE(Reddish(Pixel(kW / 2, kH / 2)));
    // The mean position of the red pixels stands for the box, so its exact outline does not
    // matter. At 5 m a metre is about 35 pixels, which puts the centre some 42 right of and above
    // the middle.
    glm::vec2 sum(0);
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (Reddish(Pixel(x, y))) sum += glm::vec2(x, y), ++n;
    // Guards the divisions below: with no red pixel there is no mean.
    ASSERT_GT(n, 0);
    EXPECT_GT(sum.x / n, kW / 2);
    EXPECT_LT(sum.y / n, kH / 2);
}

TEST_F(Offscreen, HiddenObjectsAndDisabledRenderersDoNotDraw) {
    const std::pair<const char*, std::string> cases[] = {
        {"inactive object", R"({"name": "Box", "active": false, "position": [0, 0, 5],
            "components": [{"class": "MeshRenderer", "color": "#ff0000"}]})"},
        {"inactive parent",
         R"({"name": "Parent", "active": false, "children": [{"name": "Box", "position": [0, 0, 5],
            "components": [{"class": "MeshRenderer", "color": "#ff0000"}]}]})"},
        {"disabled renderer", R"({"name": "Box", "position": [0, 0, 5],
            "components": [{"class": "MeshRenderer", "enabled": false, "color": "#ff0000"}]})"},
        {"behind the camera", R"({"name": "Box", "position": [0, 0, -5],
            "components": [{"class": "MeshRenderer", "color": "#ff0000"}]})"},
    };
    // Compared with the true background and not just tested for red, so a box drawn in black or in
    // shadow would be noticed as well.
    Rgb background = Background();
    for (const auto& [name, object] : cases) {
        Render(Scene(object));
        EXPECT_TRUE(Same(Pixel(kW / 2, kH / 2), background)) << name;
    }
}

TEST_F(Offscreen, TheCameraHighestInTheStackDraws) {
    Render(Scene(
        R"({"name": "CloseUp", "position": [10, 0, 0], "components": [{"class": "Camera", "scaleWithScreen": false, "depth": 2}]},
        {"name": "Green", "position": [10, 0, 4], "components": [{"class": "MeshRenderer", "color": "#00ff00"}]},
        )" +
        std::string(kRedBox)));
    Rgb c = Pixel(kW / 2, kH / 2);
    EXPECT_GT(c.g, 100);
    EXPECT_LT(c.r, 30);
}

TEST_F(Offscreen, APictureShowsOnTheFrontFace) {
    Render(Scene(R"({"name": "Box", "position": [0, 0, 3],
        "components": [{"class": "MeshRenderer", "size": [2, 2, 0.2], "color": "#ff0000", "picture": "ColourBlue"}]})"));
    // The front face is at z 2.9, where a metre is about 60 pixels, so 35 pixels out is still on
    // it. The box itself is red: a picture that failed to draw would show as red here.
    Rgb c = Pixel(kW / 2 - 35, kH / 2 - 35);  // on the blue square, clear of its letter
    EXPECT_GT(c.b, 100);
    EXPECT_LT(c.r, 60);
}

// A round drawing on a white card before a blue wall: as a card, its corners and sides are the
// card's white; cut out, only the drawing is drawn and the wall shows round it.
TEST_F(Offscreen, ACutOutPictureDrawsOnlyItsDrawing) {
    const Rgb white{255, 255, 255}, yellow{240, 192, 48};
    auto near = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) < 60 && std::abs(a.g - b.g) < 60 && std::abs(a.b - b.b) < 60;
    };
    auto blue = [](Rgb c) { return c.b > 100 && c.r < 40 && c.g < 40; };
    for (bool cutout : {false, true}) {
        SCOPED_TRACE(cutout ? "cut out" : "a card");
        const std::string look =
            std::string(
                R"("color": "#ffffff", "glow": 1, "picture": "TalismanCircle", "pictureCutout": )") +
            (cutout ? "true" : "false");
        Render(Scene(
            R"({"name": "Wall", "position": [0, 0, 8], "components": [{"class": "MeshRenderer", "size": [20, 20, 0.1], "color": "#0000ff", "glow": 1}]},
            {"name": "Card", "position": [0, 0, 3], "components": [{"class": "MeshRenderer", "size": [2, 2, 0.2], )" +
            look + R"(}]},
            {"name": "Cube", "position": [0, -2.6, 6], "rotation": [0, 45, 0], "components": [{"class": "MeshRenderer", "size": [1, 1, 1], )" +
            look + "}]}"));
        const ViewProjection vp = ViewProjection::Of(*FindViewCamera(fixture_.engine()),
                                                     fixture_.engine(), glm::vec2(kW, kH));
        auto seen = [&](glm::vec3 world) {
            glm::vec2 at;
            EXPECT_TRUE(vp.Project(world, at));
            return Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        };
        // The talisman's yellow between its rim and its red ring, 12 of its 64 px off centre.
        EXPECT_TRUE(near(seen({0.375f, 0.0f, 2.9f}), yellow));
        const Rgb corner = seen({0.85f, 0.85f, 2.9f});
        // The middle of the cube's side that is turned to the camera, clear of its front face.
        const Transform& cube = fixture_.engine().FindObject("/Cube")->transform();
        glm::vec3 out = cube.Rotation() * glm::vec3(0.5f, 0, 0);
        if (glm::dot(out, -cube.Position()) < 0.0f) out = -out;
        const Rgb side = seen(cube.Position() + out);
        if (cutout) {
            EXPECT_TRUE(blue(corner));
            EXPECT_TRUE(blue(side));
        } else {
            EXPECT_TRUE(near(corner, white));
            EXPECT_TRUE(near(side, white));
        }
    }
}

// Pixels that must and must not be red. A negative outside.x means that there is no place outside
// to test.
struct AnchorCase {
    const char* name;
    const char* rect;
    glm::ivec2 inside, outside;
};

TEST_F(Offscreen, AUiImageLandsAtItsAnchor) {
    const AnchorCase cases[] = {
        {"top right",
         R"("anchor": [1, 1], "pivot": [1, 1], "size": [40, 30])",
         {kW - 20, 15},
         {kW - 60, 15}},
        {"bottom left with offset",
         R"("anchor": [0, 0], "pivot": [0, 0], "offset": [10, 10], "size": [20, 20])",
         {20, kH - 20},
         {5, kH - 5}},
        {"centre", R"("size": [20, 20])", {kW / 2, kH / 2}, {kW / 2 + 15, kH / 2}},
        {"stretched", R"("stretch": true)", {3, kH - 3}, {-1, -1}},
    };
    for (const auto& c : cases) {
        Render(Scene(
            std::string(
                R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
            {"name": "Mark", "components": [{"class": "RectTransform", )") +
            c.rect + R"(}, {"class": "Image", "color": "#ff0000"}]}]})"));
        EXPECT_TRUE(Reddish(Pixel(c.inside.x, c.inside.y))) << c.name;
        if (c.outside.x >= 0) {
            EXPECT_FALSE(Reddish(Pixel(c.outside.x, c.outside.y))) << c.name;
        }
    }
}

TEST_F(Offscreen, UiDrawsOverTheWorldInFileOrder) {
    Render(Scene(
        std::string(kRedBox) +
        R"(, {"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
        {"name": "Under", "components": [{"class": "RectTransform", "size": [40, 40]}, {"class": "Image", "color": "#00ff00"}]},
        {"name": "Over", "components": [{"class": "RectTransform", "size": [20, 20]}, {"class": "Image", "color": "#0000ff"}]}]})"));
    EXPECT_GT(Pixel(kW / 2, kH / 2).b, 200);
    EXPECT_GT(Pixel(kW / 2 + 15, kH / 2).g, 200);
}

// Words inside a picture are drawn in the language of the moment: a switch draws the picture
// again, and a switch back draws what was drawn before.
TEST_F(Offscreen, APictureWithWordsIsDrawnAgainWhenTheLanguageChanges) {
    const std::string scene =
        Scene(R"({"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "Chip", "components": [{"class": "RectTransform", "stretch": true},
         {"class": "Image", "sprite": "SSD"}]}]})");
    auto frame = [&] {
        Render(scene);
        return frame_.rgba;
    };
    const auto english = frame();
    std::string error;
    auto catalogue = PoCatalogue::Parse("msgid \"SSD\"\nmsgstr \"WWWWW\"\n", error);
    ASSERT_TRUE(catalogue) << error;
    Language::Use("xx", std::move(*catalogue));
    const auto translated = frame();
    Language::UseEnglish();
    const auto back = frame();
    EXPECT_NE(translated, english);
    EXPECT_EQ(back, english);
}

TEST_F(Offscreen, TextLabelsDrawTheirLetters) {
    Render(Scene(
        R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
        {"name": "Label", "components": [{"class": "RectTransform", "stretch": true},
         {"class": "Text", "text": "HHH", "fontSize": 40, "color": "#ff0000"}]}]})"));
    int red = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) red += Reddish(Pixel(x, y));
    EXPECT_GT(red, 200);
    EXPECT_FALSE(Reddish(Pixel(2, 2)));
}

TEST_F(Offscreen, TextWiderThanItsRectWrapsOntoMoreLines) {
    // Words and one long run of letters, in a box 60 dp wide: every line stays inside it.
    for (const char* text : {"HH HH HH HH HH HH", "HHHHHHHHHHHH"}) {
        Render(Scene(
            std::string(
                R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
            {"name": "Label", "components": [{"class": "RectTransform", "size": [60, 180]},
             {"class": "Text", "fontSize": 16, "color": "#ff0000", "text": ")") +
            text + R"("}]}]})"));
        int left = kW, right = 0, top = kH, bottom = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Reddish(Pixel(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_GE(left, kW / 2 - 31) << text;
        EXPECT_LE(right, kW / 2 + 31) << text;
        EXPECT_GT(bottom - top, 40) << text << ": not on several lines";
    }
}

TEST_F(Offscreen, TheFadeOverlayAtFullAlphaCoversEverything) {
    auto scene = [](const char* alpha) {
        return Scene(std::string(kRedBox) + R"(,
          {"name": "Fade", "components": [{"class": "Canvas", "scaleWithScreen": false, "sortOrder": 10}, {"class": "CanvasGroup", "alpha": )" +
                     alpha + R"(}],
           "children": [{"name": "Black", "components": [{"class": "RectTransform", "stretch": true},
                                                         {"class": "Image", "color": "#000000"}]}]},
          {"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
            {"name": "Mark", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [30, 30]},
                                            {"class": "Image", "color": "#00ff00"}]}]})");
    };
    Render(scene("1"));
    for (glm::ivec2 p :
         {glm::ivec2(kW / 2, kH / 2), glm::ivec2(10, 10), glm::ivec2(kW - 1, kH - 1)}) {
        Rgb c = Pixel(p.x, p.y);
        EXPECT_EQ(c.r + c.g + c.b, 0) << p.x << "," << p.y;
    }
    Render(scene("0"));
    EXPECT_TRUE(Reddish(Pixel(kW / 2, kH / 2)));
    EXPECT_GT(Pixel(10, 10).g, 200);
    Render(scene("0.5"));
    EXPECT_NEAR(Pixel(10, 10).g, 128, 8);
}

// A red wall filling the view, a yellow wedge in its top right corner and a green mark of the
// interface in its top left one, under
// an overlay picture (none: a plain rectangle) of the given colour in the given RectTransform.
const char* const kStretched = R"({"class": "RectTransform", "stretch": true})";
std::string UnderAnOverlay(const char* sprite, const char* color, const char* rect) {
    return Scene(std::string(R"({"name": "Wall", "position": [0, 0, 5], "components": [
        {"class": "MeshRenderer", "size": [20, 20, 1], "color": "#ff0000"}]},
      {"name": "Corner", "position": [0.95, 1.65, 3], "components": [
        {"class": "WedgeRenderer", "size": [0.3, 0.3, 0.3], "color": "#ffff00"}]},
      {"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
        {"name": "Mark", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [3, 3]},
                                         {"class": "Image", "color": "#00ff00"}]}]},
      {"name": "Dialog", "components": [{"class": "Canvas", "scaleWithScreen": false, "sortOrder": 5}], "children": [
        {"name": "Cover", "components": [)") +
                 rect + R"(, {"class": "Image", )" +
                 (*sprite ? std::string(R"("sprite": ")") + sprite + R"(", )" : "") +
                 R"("color": ")" + color + R"("}]}]})");
}

// An opaque picture over most of the screen (a dialog's panel, the fade) leaves what it hides
// undrawn, and the frame is the one drawn in full: the same as under the picture one step
// short of opaque, which hides nothing, to within that one step.
TEST_F(Offscreen, WhatAnOpaquePanelHidesIsLeftUndrawnAndTheFrameIsTheSame) {
    struct Case {
        const char* sprite;
        const char* rect;
        double hiddenAtLeast;  // of the screen
    } cases[] = {
        // The world and the mark show only round the panel's corners and edges.
        {"Panel", kStretched, 0.5},
        // A plain rectangle hides all but its outermost pixels.
        {"", kStretched, 0.95},
        // Over the top three quarters: the world shows below it.
        {"",
         R"({"class": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [120, 150]})",
         0.7},
        // A see-through middle (the selected slot's) hides nothing.
        {"SlotSelected", kStretched, 0.0},
        // Over less than half the screen: drawn as it stands.
        {"Panel", R"({"class": "RectTransform", "size": [70, 70]})", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sprite \"" << c.sprite << "\" in " << c.rect);
        // Twice: a picture is known to be opaque from the frame after the one that drew it.
        Render(UnderAnOverlay(c.sprite, "#ffffffff", c.rect));
        Render(UnderAnOverlay(c.sprite, "#ffffffff", c.rect));
        const Bitmap opaque = frame_;
        const long long hidden = capture_.Renderer()->LastFrame().hiddenPx;
        if (c.hiddenAtLeast > 0)
            EXPECT_GE(hidden, c.hiddenAtLeast * kW * kH);
        else
            EXPECT_EQ(hidden, 0);
        if (c.rect == kStretched && std::string(c.sprite) == "Panel") {
            // Round the panel's corners the mark and the wedge still show, and the wall.
            EXPECT_GT(Pixel(0, 0).g, 200);
            EXPECT_TRUE(Pixel(kW - 3, 2).r > 200 && Pixel(kW - 3, 2).g > 200);
            EXPECT_TRUE(Reddish(Pixel(kW - 1, kH - 1)));
        }
        Render(UnderAnOverlay(c.sprite, "#fffffffe", c.rect));
        EXPECT_EQ(capture_.Renderer()->LastFrame().hiddenPx, 0);
        int worst = 0;
        for (std::size_t i = 0; i < opaque.rgba.size(); ++i)
            worst = std::max(worst, std::abs(opaque.rgba[i] - frame_.rgba[i]));
        EXPECT_LE(worst, 1);
    }
}

// Under an opaque panel the world is drawn in strips round its edges, each strip with only the
// shapes that reach it: a shape of its own look in the middle of the screen, wholly hidden,
// takes no draw call, where in plain view it takes one.
TEST_F(Offscreen, AShapeWhollyHiddenUnderAnOpaquePanelTakesNoDrawCall) {
    const std::string post = R"(, {"name": "Post", "position": [0, 0, 3], "components": [
        {"class": "CylinderRenderer", "size": [0.3, 0.3, 0.3], "color": "#0000ff"}]})";
    auto calls = [&](const char* color, const std::string& extra) {
        std::string scene = UnderAnOverlay("Panel", color, kStretched);
        scene.insert(scene.rfind(']'), extra);
        Render(scene);
        Render(scene);  // the panel known to be opaque
        return capture_.Renderer()->LastFrame().drawCalls;
    };
    EXPECT_EQ(calls("#ffffffff", post), calls("#ffffffff", ""));
    EXPECT_EQ(calls("#fffffffe", post), calls("#fffffffe", "") + 1);
}

// The zoom view: a canvas drawn through the camera, its panel behind the item placed under it,
// and an overlay canvas over both.
std::string ZoomScene(const char* renderCamera) {
    return Scene(
        std::string(
            R"({"name": "CloseUp", "components": [{"class": "Camera", "scaleWithScreen": false, "depth": -1}]},
      {"name": "Overlay", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [
        {"name": "Bar", "components": [{"class": "RectTransform", "anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 30]},
                                       {"class": "Image", "color": "#0000ff"}]}]},
      {"name": "Zoom", "components": [{"class": "Canvas", "scaleWithScreen": false, "renderCamera": ")") +
        renderCamera + R"("}], "children": [
        {"name": "Panel", "components": [{"class": "RectTransform", "stretch": true}, {"class": "Image", "color": "#00ff00"}],
         "children": [{"name": "Stage", "position": [0, 0, 3], "children": [
            {"name": "Item", "components": [{"class": "MeshRenderer", "color": "#ff0000"}]}]}]}]})");
}

TEST_F(Offscreen, AZoomItemDrawsOverItsCameraCanvasAndUnderOverlays) {
    Render(ZoomScene("/Camera"));
    EXPECT_TRUE(Reddish(Pixel(kW / 2, kH / 2)));  // the item, in front of its panel
    EXPECT_GT(Pixel(5, 5).g, 200);                // the panel around it
    EXPECT_GT(Pixel(kW / 2, kH - 5).b, 200);      // the overlay's bar over the panel
}

TEST_F(Offscreen, ACanvasForAnotherCameraIsNotSeen) {
    Render(ZoomScene("/CloseUp"));
    // The item is a mesh and not an image, yet it must go with the panel: what hangs under a
    // canvas is hidden when that canvas belongs to another camera.
    EXPECT_FALSE(Reddish(Pixel(kW / 2, kH / 2)));
    EXPECT_LT(Pixel(5, 5).g, 100);
}

// Every shipped picture at once, laid out small, then a red disc at the bottom left: more than
// the first atlas holds.
std::string EveryPictureThenARedDisc(const AssetDatabase& assets) {
    std::string images;
    int i = 0;
    for (const auto& name : assets.PictureNames()) {
        images +=
            (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) +
            R"(", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "offset": [)" +
            std::to_string((i % 10) * 12) + ", " + std::to_string(-(i / 10) * 12) +
            R"(], "size": [12, 12]}, {"class": "Image", "sprite": ")" + name + R"("}]})";
        ++i;
    }
    images +=
        R"(, {"name": "Last", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0],
        "size": [40, 40]}, {"class": "Image", "sprite": "ColourRed"}]})";
    return Scene(
        R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [)" +
        images + "]}");
}

TEST_F(Offscreen, TheAtlasGrowsWhenPicturesOverflowIt) {
    // By the next frame the atlas has grown and the last of them shows.
    Render(EveryPictureThenARedDisc(assets_));
    std::string error;
    // Captures the same loaded scene again, without going through Render, which would load it
    // anew.
    ASSERT_TRUE(capture_.Render(fixture_.engine(), assets_, kW, kH, frame_, error)) << error;
    // The disc alone could show without any growth, so the atlas is asked as well.
    EXPECT_GT(capture_.Renderer()->AtlasSize(), 1024);
    // The disc's rect covers columns 0 to 39 and rows 160 to 199, so this is 12 pixels left of its
    // centre.
    Rgb disc = Pixel(8, kH - 20);  // on the red disc, clear of its letter
    EXPECT_TRUE(disc.r > 150 && disc.g < 90 && disc.b < 90)
        << disc.r << "," << disc.g << "," << disc.b;
}

// A capture is drawn once: one that overflows the atlas, here after an earlier capture already
// filled part of it, still shows everything (the lodge's screen after an advertisement lost
// letters that way).
TEST_F(Offscreen, ACaptureThatOverflowsTheAtlasStillShowsEverything) {
    Render(Scene(kRedBox));
    Render(EveryPictureThenARedDisc(assets_));
    // A copy, because the next capture draws into the same frame_.
    const std::vector<std::uint8_t> first = frame_.rgba;
    // Drawn again, with every picture already in the atlas: nothing may appear that was missing.
    std::string error;
    ASSERT_TRUE(capture_.Render(fixture_.engine(), assets_, kW, kH, frame_, error)) << error;
    EXPECT_TRUE(first == frame_.rgba) << "the first capture lacked pictures";
}

// A walk through the rooms shows every picture in time, a few at once: the atlas starts over
// at its first size when what earlier frames showed fills it, instead of growing to hold every
// picture ever seen (a software GL keeps each atlas pixel in the process's memory).
TEST_F(Offscreen, AnAtlasFilledByEarlierViewsStartsOverAtItsFirstSize) {
    const std::set<std::string> all = assets_.PictureNames();
    const std::vector<std::string> names(all.begin(), all.end());
    ASSERT_GT(names.size(), 40u);
    auto view = [](const std::string& a, const std::string& b) {
        auto image = [](const std::string& name, int y) {
            return R"({"name": ")" + name + R"(", "components": [{"class": "RectTransform",
                "anchor": [0, 1], "pivot": [0, 1], "offset": [0, )" +
                   std::to_string(-y) + R"(], "size": [60, 60]}, {"class": "Image", "sprite": ")" +
                   name + R"("}]})";
        };
        return Scene(
            R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [)" +
            image(a, 0) + "," + image(b, 70) + "]}");
    };
    for (std::size_t i = 0; i + 1 < names.size(); i += 2) Render(view(names[i], names[i + 1]));
    EXPECT_EQ(capture_.Renderer()->AtlasSize(), 1024);
    // What shows now is whole: the last view's pictures were placed on the page begun again.
    Render(view("ColourRed", names.back()));
    Rgb red = Pixel(12, 30);  // on the red disc, clear of its letter
    EXPECT_TRUE(red.r > 150 && red.g < 90 && red.b < 90) << red.r << "," << red.g << "," << red.b;
}

// Three pictures, each under half the atlas wide and a third of it tall as the atlas starts:
// the third finds no room and makes the atlas taller, in the middle of a capture that has
// already placed the first two by the atlas as it was, on the canvas or on shapes.
TEST(AtlasGrowth, PicturesPlacedBeforeTheAtlasGrewInTheSameFrameStillShowThemselves) {
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/pictures.json") << R"({"surfaces": {}, "pictures": {
        "A": {"size": [250, 120], "background": "#ff0000", "shapes": []},
        "B": {"size": [250, 120], "background": "#0000ff", "shapes": []},
        "C": {"size": [250, 120], "background": "#00ff00", "shapes": []}}})";
    AssetDatabase assets(dir);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    auto image = [](int i) {
        return std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
               R"(", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1],
               "offset": [0, )" +
               std::to_string(-i * 60) + R"(], "size": [100, 48]},
               {"class": "Image", "sprite": ")" +
               std::string(1, static_cast<char>('A' + i)) + R"("}]})";
    };
    auto box = [](int i) {
        return std::string(",") + R"({"name": "Box)" + std::to_string(i) +
               R"(", "position": [0, )" + std::to_string(1 - i) +
               R"(, 4], "components": [{"class": "MeshRenderer",
               "size": [0.8, 0.8, 0.8], "picture": ")" +
               std::string(1, static_cast<char>('A' + i)) +
               R"(", "pictureOnAllFaces": true, "glow": 1}]})";
    };
    std::string canvas =
        R"({"name": "UI", "components": [{"class": "Canvas", "scaleWithScreen": false}], "children": [)";
    std::string shapes;
    for (int i = 0; i < 3; ++i) canvas += image(i), shapes += box(i);
    canvas += "]}";
    const Rgb colours[] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    struct Case {
        const char* on;
        std::string objects;
    };
    for (const Case& c : {Case{"the canvas", canvas}, Case{"shapes", shapes.substr(1)}}) {
        SCOPED_TRACE(c.on);
        EngineFixture fixture(0, nullptr, dir);
        OffscreenCapture capture;
        Bitmap frame;
        fixture.Load(Scene(""));
        ASSERT_TRUE(capture.Render(fixture.engine(), assets, kW, kH, frame, error)) << error;
        const int heightBefore = capture.Renderer()->AtlasHeight();
        fixture.Load(Scene(c.objects));
        ASSERT_TRUE(capture.Render(fixture.engine(), assets, kW, kH, frame, error)) << error;
        EXPECT_GT(capture.Renderer()->AtlasHeight(), heightBefore) << "the case grows no atlas";
        // Near the top and the bottom of each picture: a place worked out by the shorter atlas
        // reaches past one end of it into what lies below it in the atlas.
        const ViewProjection vp = ViewProjection::Of(*FindViewCamera(fixture.engine()),
                                                     fixture.engine(), glm::vec2(kW, kH));
        for (int i = 0; i < 3; ++i)
            for (float along : {-0.35f, 0.35f}) {
                glm::vec2 at(50.0f, static_cast<float>(i * 60) + 24.0f + along * 48.0f);
                if (c.objects == shapes.substr(1)) {
                    ASSERT_TRUE(vp.Project({0.0f, 1.0f - i + along * 0.8f, 3.6f}, at));
                }
                const std::uint8_t* p = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
                const std::string where =
                    std::string(1, static_cast<char>('A' + i)) + " at " + std::to_string(along);
                EXPECT_NEAR(p[0], colours[i].r, 30) << where;
                EXPECT_NEAR(p[1], colours[i].g, 30) << where;
                EXPECT_NEAR(p[2], colours[i].b, 30) << where;
            }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
