// The interface's style as drawn: text that stands out from what it is on, buttons that show
// a tap, and panels whose borders keep their size.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/Picking.h"
#include "engine/input/UiLayout.h"
#include "platform/Text.h"
#include "support/FlowSession.h"
#include "tests/engine/render/CaptureProbe.h"

namespace {

constexpr int kW = 390, kH = 844;

class UiStyle : public CaptureProbe {
  protected:
    // Every text label on screen with its contrast against what it stands on. The frame is
    // drawn with the label and without it: the pixels that change are its letters, and the
    // letters' cores (the 90th percentile, clear of the anti-aliased edges) are compared with
    // the same pixels drawn without them.
    // Only the labels whose path starts with `under` count (an overlay's, not those it covers).
    std::vector<std::pair<std::string, double>> TextContrasts(Engine& engine,
                                                              const std::string& under = "") {
        RenderOf(engine);
        const Bitmap with = frame_;
        std::vector<std::pair<std::string, double>> out;
        for (const UiElement& e : LayoutUi(engine, glm::vec2(kW, kH))) {
            auto* text = dynamic_cast<Text*>(e.graphic);
            if (!text || text->text.empty() || e.alpha <= 0.0f) continue;
            if (!e.object->Path().starts_with(under)) continue;
            text->enabled = false;
            RenderOf(engine);
            text->enabled = true;
            std::vector<double> ratios;
            const int x0 = std::max(0, static_cast<int>(e.rect.x)),
                      y0 = std::max(0, static_cast<int>(e.rect.y));
            const int x1 = std::min(kW, static_cast<int>(e.rect.x + e.rect.z)),
                      y1 = std::min(kH, static_cast<int>(e.rect.y + e.rect.w));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* a = with.At(x, y);
                    Rgb letter{a[0], a[1], a[2]};
                    Rgb under = At(x, y);
                    if (std::abs(Luminance(letter) - Luminance(under)) > 0.01)
                        ratios.push_back(ContrastRatio(letter, under));
                }
            std::sort(ratios.begin(), ratios.end());
            double ratio = ratios.empty() ? 1.0 : ratios[ratios.size() * 9 / 10];
            out.push_back({e.object->Path() + " \"" + text->text + "\"", ratio});
        }
        return out;
    }

    std::vector<std::pair<std::string, double>> TextContrasts() {
        return TextContrasts(fixture_->engine());
    }

    void RenderOf(Engine& engine) {
        std::string error;
        ASSERT_TRUE(capture_.Render(engine, *assets_, kW, kH, frame_, error)) << error;
    }

    void ExpectReadable(const std::string& scene, Engine* engine = nullptr,
                        const std::string& under = "") {
        auto contrasts = TextContrasts(engine ? *engine : fixture_->engine(), under);
        EXPECT_FALSE(contrasts.empty()) << scene << ": no text on screen";
        for (const auto& [label, ratio] : contrasts)
            EXPECT_GE(ratio, 4.5) << scene << ": " << label;
    }
};

TEST_F(UiStyle, TextStandsOutFromWhatItIsOnByAtLeast4Point5To1) {
    Load(FileText(HEARTHSIDE_DEMO_DIR "/Demo.json"));
    ExpectReadable("the demo");
    // The items fixture with a hint on its paper panel.
    Load(FileText(HEARTHSIDE_TESTS_DIR "/Scripts/Items/ItemsFixture.json"));
    fixture_->Object("/UI/HintPanel/Message0").SetActive(true);
    ExpectReadable("the items fixture");
    // The showroom's close-up of its puzzle box, with the box's message.
    Load(FileText(HEARTHSIDE_ASSETS_DIR "/scenes/Showroom.json"));
    for (const char* shown : {"/CloseUp", "/UI/Message", "/UI/Back"})
        fixture_->Object(shown).SetActive(true);
    ExpectReadable("the showroom");
}

TEST_F(UiStyle, TheGamesOwnScreensAndTheEnginesOverlaysAreReadableToo) {
    struct Case {
        const char* name;
        const char* script;
        const char* under;  // whose labels count
    };
    const Case cases[] = {
        // The title screen with both house banners.
        {"the title screen", "scene Title\nwait 1\n", ""},
        {"an interstitial advertisement", "scene Title\nwait 1\ntap /UI/Continue\nwait 0.3\n",
         "/HouseAd"},
        {"the rating dialog", "scene Clear\nwait 0.5\n", "/RatingDialog"},
    };
    for (const auto& c : cases) {
        FlowSession session("fill", 1);
        session.Play(c.script);
        ExpectReadable(c.name, &session.engine(), c.under);
    }
}

TEST_F(UiStyle, TheContrastCheckCatchesTextTheColourOfItsPanel) {
    // Parchment letters on the parchment panel: the check must see them as unreadable.
    Load(R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
      {"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "Note", "components": [{"class": "RectTransform", "size": [300, 120]}, {"class": "Image", "sprite": "Paper"}],
         "children": [{"name": "Text", "components": [{"class": "RectTransform", "stretch": true},
           {"class": "Text", "text": "Hard to read", "fontSize": 20, "color": "#d9c7a2"}]}]}]}]})");
    auto contrasts = TextContrasts();
    ASSERT_EQ(contrasts.size(), 1u);
    EXPECT_LT(contrasts[0].second, 2.0);
}

const char* const kButtonScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "Crate", "position": [0, -2, 10], "components": [
    {"class": "MeshRenderer", "color": "#c08040"}, {"class": "BoxCollider"},
    {"class": "Clickable", "onClick": [{"target": "/Crate/Hit", "call": "GameObject.SetActive", "arg": false}]}],
   "children": [{"name": "Hit"}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Go", "components": [{"class": "RectTransform", "offset": [0, 200], "size": [160, 56]},
      {"class": "Image", "sprite": "Button"},
      {"class": "Clickable", "onClick": [{"target": "/UI/Go/Label", "call": "GameObject.SetActive", "arg": true}]}],
     "children": [{"name": "Label", "components": [{"class": "RectTransform", "stretch": true},
       {"class": "Text", "text": "Go", "fontSize": 22, "color": "Ink"}]}]},
    {"name": "Off", "components": [{"class": "RectTransform", "offset": [0, -330], "size": [160, 56]},
      {"class": "Image", "sprite": "Button"}, {"class": "Clickable", "enabled": false}]}]}]})";

int Differences(const Bitmap& a, const Bitmap& b, glm::ivec4 rect) {
    int n = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.At(x, y)[c] - b.At(x, y)[c]) > 8) {
                    ++n;
                    break;
                }
    return n;
}

TEST_F(UiStyle, ATappedButtonShowsPressedForAMomentThenRestsAgain) {
    Load(kButtonScene);
    Render(kW, kH);
    const Bitmap resting = frame_;
    const glm::ivec4 go(115, 194, 160, 60), off(115, 724, 160, 60), crate(170, 545, 50, 45);
    const glm::vec2 screen(kW, kH);
    struct Case {
        const char* name;
        glm::vec2 tap;
        glm::ivec4 changes;  // the area that must look different
        glm::ivec4 stays;    // an area that must not
    };
    const Case cases[] = {
        {"a button sinks and darkens", {195, 222}, go, off},
        {"a world object darkens", {195, 568}, crate, go},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapAt(fixture_->engine(), c.tap, screen);
        fixture_->Frames(1);
        Render(kW, kH);
        EXPECT_GT(Differences(frame_, resting, c.changes), c.changes.z * c.changes.w / 3);
        EXPECT_EQ(Differences(frame_, resting, c.stays), 0);
        fixture_->Frames(12);  // 0.2 s later
        Render(kW, kH);
        EXPECT_EQ(Differences(frame_, resting, {0, 0, kW, kH}), 0) << "still pressed";
    }
    // A disabled button takes the tap but runs nothing, and shows no press.
    TapAt(fixture_->engine(), {195, 752}, screen);
    fixture_->Frames(1);
    Render(kW, kH);
    EXPECT_EQ(Differences(frame_, resting, off), 0);
}

TEST_F(UiStyle, AnEmptySlotShowsItsOwnPictureNotABlankSquare) {
    auto slot = [](const char* icon) {
        return std::string(
                   R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
          {"name": "UI", "components": [{"class": "Canvas"}], "children": [
            {"name": "Slot", "components": [{"class": "RectTransform", "size": [56, 56]}, {"class": "Image", "sprite": "Slot"}],
             "children": [{"name": "Icon", "components": [{"class": "RectTransform", "size": [44, 44]},
               {"class": "Image")") +
               icon + "}]}]}]}]}";
    };
    Load(slot(R"(, "fillWhenEmpty": false)"));
    Render(kW, kH);
    EXPECT_LT(Luminance(At(kW / 2, kH / 2)), 0.05) << "the slot's dark recess";
    Load(slot(""));
    Render(kW, kH);
    EXPECT_GT(Luminance(At(kW / 2, kH / 2)), 0.95) << "an image without a picture fills by default";
    Load(slot(R"(, "fillWhenEmpty": false, "sprite": "Key")"));
    Render(kW, kH);
    EXPECT_GT(At(kW / 2 - 13, kH / 2 - 3).r, 150) << "the key's gold ring";
}

TEST_F(UiStyle, APanelsCornersKeepTheirSizeWhenItStretches) {
    auto panel = [](int w, int h) {
        return R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
          {"name": "UI", "components": [{"class": "Canvas"}], "children": [
            {"name": "Panel", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1],
              "offset": [10, -10], "size": [)" +
               std::to_string(w) + ", " + std::to_string(h) +
               R"(]}, {"class": "Image", "sprite": "Panel"}]}]}]})";
    };
    Load(panel(100, 60));
    Render(kW, kH);
    const Bitmap small = frame_;
    Load(panel(360, 200));
    Render(kW, kH);
    // The 16 dp corner, border and inner line included, is the same at both sizes; so is the
    // left border's thickness half way down.
    EXPECT_EQ(Differences(frame_, small, {10, 10, 16, 16}), 0);
    EXPECT_EQ(Differences(frame_, small, {10, 10 + 30, 16, 1}), 0);
}

}  // namespace
