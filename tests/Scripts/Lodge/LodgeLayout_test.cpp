// The title and the ring as every screen of the table shows them, with and without a phone's
// insets and with both banners up, in every language: nothing leaves the safe area, every
// target is large, clear of the others and reached where it is seen, and every text fits its
// box; and every text of the menu's panels fits its box in every language.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/ads/HouseAdNetwork.h"
#include "engine/ads/HouseAds.h"
#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/lang/Language.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "support/FlowSession.h"
#include "support/LayoutAudit.h"
#include "support/PuzzleRoom.h"
#include "support/ScreenTable.h"
#include "support/ScriptRun.h"

namespace {

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

const char* const kLanguages[] = {"en", "ja"};

// Draws the game in that language while it lives.
class InLanguage {
  public:
    explicit InLanguage(const std::string& code) {
        std::string error;
        EXPECT_TRUE(Language::Use(code, HEARTHSIDE_ASSETS_DIR, error)) << error;
    }
    ~InLanguage() { Language::UseEnglish(); }
};

// The faults of the scene as it stands, on every screen of the table, in every language, each
// line naming them.
std::vector<std::string> OnEveryScreen(PuzzleRoom& room, const std::string& state) {
    std::vector<std::string> out;
    for (const char* code : kLanguages) {
        InLanguage language(code);
        for (const TableScreen& s : ScreenTable()) {
            room.engine().SetSafeArea(s.insets);
            room.engine().SetUiInsets(50.0f, 50.0f);  // both banners up
            for (const std::string& f : AuditLayout(room.engine(), s.size))
                out.push_back(s.name + ", " + code + ", " + state + ": " + f);
        }
    }
    return out;
}

bool AboutText(const std::string& fault) {
    return fault.find("\" takes ") != std::string::npos ||
           fault.find(": a word is wider than ") != std::string::npos;
}

TEST(LodgeLayout, TheTitleItsConfirmationAndItsLinksFitEveryScreen) {
    PuzzleRoom room(ScenePath("Title"));
    room.Frame();
    std::vector<std::string> faults = OnEveryScreen(room, "title");
    for (const char* dialog : {"/UI/NewGamePanel", "/UI/MoreGames"}) {
        GameObject& panel = room.Object(dialog);
        const bool was = panel.ActiveSelf();
        panel.SetActive(true);
        room.Frame();
        for (const std::string& f : OnEveryScreen(room, dialog)) faults.push_back(f);
        panel.SetActive(was);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(LodgeLayout, TheRingsLayerFitsEveryScreenFromEveryViewpoint) {
    PuzzleRoom room(ScenePath("Main"));
    SaveManager::instance->HowToCanvas->SetActive(false);
    std::vector<std::string> faults;
    for (int view = 0; view < 4; ++view) {
        room.Frame();
        for (const std::string& f : OnEveryScreen(room, "viewpoint " + std::to_string(view)))
            faults.push_back(f);
        CameraManager::instance->TurnRight();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Each panel of the menu open in turn (every hint message among them), as every screen shows
// it in every language: its texts fit their boxes.
TEST(LodgeLayout, TheMenusTextsFitTheirBoxesOnEveryScreenInEveryLanguage) {
    PuzzleRoom room(ScenePath("Main"));
    SaveManager::instance->HowToCanvas->SetActive(false);
    std::vector<std::string> faults;
    auto audit = [&](const std::string& path, const std::string& state) {
        GameObject& panel = room.Object(path);
        const bool was = panel.ActiveSelf();
        panel.SetActive(true);
        room.Frame();
        for (const std::string& f : OnEveryScreen(room, state))
            if (AboutText(f)) faults.push_back(f);
        panel.SetActive(was);
        room.Frame();
    };
    for (const char* panel : {"/Menu/MenuBG", "/Menu/HomePanel", "/Menu/HintPanel",
                              "/Menu/SettingPanel", "/Menu/HintFailedPanel", "/Menu/HowTo"})
        audit(panel, panel);
    GameObject& messages = room.Object("/Menu/HintMessage");
    messages.SetActive(true);
    for (int k = 0; k < 50; ++k) {
        const std::string message = "/Menu/HintMessage/Box/Message" + std::to_string(k);
        audit(message, message);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace

namespace {

// The game as a player meets it, headless inside the test with every advertisement filled,
// played at the reference size; each state it reaches is then audited on every screen.
class FilledGame {
  public:
    FilledGame() {
        CommandLine options;
        options.mode = CommandLine::Mode::Headless;
        options.dataDir = MakeTempDir();
        options.ads = "fill";
        host_ = std::make_unique<HeadlessHost>(options, sink_);
        std::string error;
        if (!host_->Start(error)) ADD_FAILURE() << error;
    }
    // Plays the lines; returns the "= " answers.
    std::vector<std::string> Play(const std::string& script) {
        sink_.str("");
        std::ostringstream err;
        ScriptRunner runner(*host_, sink_, err);
        std::istringstream in(script);
        EXPECT_EQ(runner.Run(in), 0) << err.str();
        return Answers(sink_.str());
    }
    void Audit(const std::string& state, std::vector<std::string>& faults) {
        Engine& engine = host_->engine();
        for (const TableScreen& s : ScreenTable()) {
            engine.SetSafeArea(s.insets);
            for (const std::string& f : AuditLayout(engine, s.size))
                faults.push_back(s.name + ", " + state + ": " + f);
        }
        engine.SetSafeArea(glm::vec4(0.0f));
    }

    Engine& engine() { return host_->engine(); }

  private:
    std::ostringstream sink_;
    std::unique_ptr<HeadlessHost> host_;
};

TEST(LodgeLayout, EveryPanelDialogAndAdvertisementFitsEveryScreen) {
    FilledGame game;
    std::vector<std::string> faults;
    // The last answer of the lines begins so.
    auto expect = [&](const std::string& script, const std::string& answer) {
        const std::vector<std::string> a = game.Play(script);
        ASSERT_FALSE(a.empty()) << script;
        EXPECT_EQ(a.back().rfind(answer, 0), 0u) << script << a.back();
    };
    // Shown from here, audited, hidden again.
    auto shown = [&](const std::string& path) {
        GameObject* o = game.engine().FindObject(path);
        ASSERT_NE(o, nullptr) << path;
        o->SetActive(true);
        game.Play("frame\n");
        game.Audit(path, faults);
        o->SetActive(false);
    };
    expect("scene Title\nwait 1\nprint /TopBanner/Banner\n", "= /TopBanner/Banner active 1");
    expect("print /BottomBanner/Banner\n", "= /BottomBanner/Banner active 1");
    game.Audit("title with banners", faults);
    expect("tap /UI/Continue\nprint ad\n", "= ad interstitial");
    game.Audit("interstitial", faults);
    expect("ad close\nwait 2\nprint scene\n", "= scene Main");
    expect("print /Menu/HowTo\n", "= /Menu/HowTo active 1");
    game.Audit("how to play", faults);
    expect("tap /Menu/HowTo/Close\nwait 1\nprint /Menu/HowTo\n", "= /Menu/HowTo active 0");
    game.Audit("the ring with banners", faults);
    // The menu with the native advertisement filled in, each of its panels, the hint.
    shown("/Menu/MenuBG");
    for (const char* panel : {"/Menu/HomePanel", "/Menu/SettingPanel", "/Menu/HintFailedPanel",
                              "/Menu/HintPanel", "/UI/Message/Panel"})
        shown(panel);
    game.engine().FindObject("/Menu/HintMessage/Box/Message33")->SetActive(true);
    shown("/Menu/HintMessage");
    // The zoom view over the ring, its item in it and the box still in reach.
    expect("call PickupObj[type=Ball] OnClickObj\nslot 0\nslot 0\nframe 2\nprint /Zoom/Panel\n",
           "= /Zoom/Panel active 1");
    game.Audit("zoom view", faults);
    game.Play("tap /Zoom/Panel/Close\n");
    expect("tap /Menu/HintButton\ntap /Menu/HintPanel/Box/Yes\nprint ad\n", "= ad rewarded");
    game.Audit("rewarded", faults);
    expect("ad watch\nwait 1\napp background\napp foreground\nprint ad\n", "= ad appopen");
    game.Audit("app open", faults);
    expect("ad close\nscene Clear\nwait 3\nprint /RatingDialog\n", "= /RatingDialog active 1");
    game.Audit("clear with the rating dialog", faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Every house advertisement of the catalogue in every format the network draws, over the
// title: a banner at each edge, then a rewarded one over them, their words wrapped into their
// boxes (the longest headline on one line).
TEST(LodgeLayout, EveryHouseAdvertisementFitsEveryScreenInEveryFormat) {
    FilledGame game;
    game.Play("scene Title\nframe\n");
    Engine& engine = game.engine();
    auto* network = dynamic_cast<HouseAdNetwork*>(&engine.Ads());
    ASSERT_NE(network, nullptr);
    std::string error;
    const std::vector<HouseAd> ads = LoadHouseAds(engine.Assets(), error);
    ASSERT_GE(ads.size(), 7u) << error;
    std::vector<std::string> faults;
    auto alive = std::make_shared<int>(0);
    for (const HouseAd& ad : ads) {
        network->AddBanner(&ads, alive, AdPosition::Top, ad);
        network->AddBanner(alive.get(), alive, AdPosition::Bottom, ad);
        game.Play("frame\n");
        EXPECT_EQ(engine.FindObject("/TopBanner/Banner/Headline")->GetComponent<Text>()->text,
                  ad.headline);
        game.Audit(ad.title + " banners", faults);
        HouseAdNetwork::Showing showing;
        showing.kind = HouseAdNetwork::Kind::Rewarded;
        showing.owner = &ad;
        showing.alive = alive;
        ASSERT_TRUE(network->BeginShow(showing, ad, error)) << error;
        game.Play("frame\n");
        game.Audit(ad.title + " rewarded", faults);
        network->EndShowOf(&ad);
        network->RemoveBanner(&ads);
        network->RemoveBanner(alive.get());
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
