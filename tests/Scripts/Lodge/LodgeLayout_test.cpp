// The title, the ring and every close-up (with the zoom view open over it too) as every screen
// of the table shows them, with and without a phone's insets and with both banners up (the
// close-ups without them too), in every language: nothing leaves the safe area, every target is
// large, clear of the others and reached where it is seen, and every text fits its box; every text
// of the menu's panels fits its box; and so do every panel, dialog and advertisement a player
// meets, the rating dialog among them, and every house advertisement in every format, all in every
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/AdMob/AdmobNative.h"
#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Items/ZoomPanel.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/ads/HouseAdNetwork.h"
#include "engine/ads/HouseAds.h"
#include "engine/runtime/Engine.h"
#include "platform/AdFormats.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "support/CloseUpOpened.h"
#include "support/FilledGame.h"
#include "support/LayoutAudit.h"
#include "support/PuzzleRoom.h"
#include "support/RecordText.h"

namespace {

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

// The faults of the scene as it stands, on every screen of the table with both banners up, in
// every language.
std::vector<std::string> OnEveryScreen(PuzzleRoom& room, const std::string& state) {
    return AuditEverywhere(room.engine(), state, 50.0f);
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

// Whether every object a fault names is of the frame around the rooms (the ring's layer, the
// menu's, the zoom view, the banners), one of them of the zoom view: a fault of the zoom view
// itself or of its meeting the rest of the frame, rather than of its standing over the
// close-up's own buttons, as an open zoom view does until it is closed.
bool OfTheZoomViewInTheFrame(const std::string& fault) {
    bool zoom = false;
    std::istringstream words(fault);
    for (std::string word; words >> word;) {
        if (word[0] != '/') continue;
        if (word.back() == ':') word.pop_back();
        zoom = zoom || word.rfind("/Zoom/", 0) == 0;
        bool frame = false;
        for (const char* root : {"/Zoom/", "/UI/", "/Menu/", "/TopBanner/", "/BottomBanner/"})
            frame = frame || word.rfind(root, 0) == 0;
        if (!frame) return false;
    }
    return zoom;
}

// Each close-up opened as the player opens it, with the ring's layer and the menu's buttons
// over it: its dials, wheels, keys and cards, its instructions and labels, clear of the item
// box and the top row, with both banners up and without them (a short phone's canvas gives way
// at other heights without them). With `zoomed`, the zoom view is open over it on the first
// slot's item, as two taps on the slot open it, and what is audited is the zoom view in the
// frame.
void AuditEveryCloseUp(PuzzleRoom& room, const std::string& state, std::vector<std::string>& faults,
                       bool zoomed = false) {
    // Gathered first: the zoom view's item joins the behaviours.
    std::vector<Camera*> closeUps;
    for (Behaviour* b : room.engine().Behaviours())
        if (auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
            setter && setter->zoomCamera &&
            std::find(closeUps.begin(), closeUps.end(), setter->zoomCamera) == closeUps.end())
            closeUps.push_back(setter->zoomCamera);
    for (Camera* camera : closeUps) {
        CloseUpOpened open(room, *camera);
        if (zoomed) {
            ItemBox::instance->OnSlotClick(0);
            ItemBox::instance->OnSlotClick(0);
            room.Frame();
            EXPECT_TRUE(ZoomPanel::instance->zoomPanel->ActiveInHierarchy());
        }
        for (const float banners : {0.0f, 50.0f}) {
            const std::string there = state + ", " + camera->gameObject().Path() +
                                      (banners > 0.0f ? " with banners" : "");
            room.engine().SetUiInsets(banners, banners);
            for (const std::string& f : AuditEverywhere(room.engine(), there, banners))
                if (!zoomed || OfTheZoomViewInTheFrame(f.substr(f.find(there) + there.size())))
                    faults.push_back(f);
        }
        room.engine().SetUiInsets(0.0f, 0.0f);
        if (zoomed) ZoomPanel::instance->HideZoomPanel();
    }
    EXPECT_GE(closeUps.size(), 20u) << "the lodge's close-ups";
}

TEST(LodgeLayout, EveryCloseUpFitsEveryScreenInEveryLanguage) {
    PuzzleRoom room(ScenePath("Main"));
    SaveManager::instance->HowToCanvas->SetActive(false);
    std::vector<std::string> faults;
    AuditEveryCloseUp(room, "new game", faults);
    room.prefs().Set("SAVE_DATA", AllSolvedRecord());
    room.Restart();
    SaveManager::instance->HowToCanvas->SetActive(false);
    AuditEveryCloseUp(room, "solved", faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The lodge restarted with the ball in the item box, the first item a player finds.
void HoldingTheBall(PuzzleRoom& room) {
    room.prefs().Set("SAVE_DATA",
                     RecordText(Bools(28, 0), Bools(28), Bools(38), Bools(50), Bools(38)));
    room.Restart();
    SaveManager::instance->HowToCanvas->SetActive(false);
}

// The zoom view opened over each close-up on the ball, the first item a player finds: through
// every close-up's camera, narrow or wide, its item is drawn the size the ring's camera gives
// it, leaving its close button clear and in reach.
TEST(LodgeLayout, TheZoomViewFitsEveryScreenOverEveryCloseUp) {
    PuzzleRoom room(ScenePath("Main"));
    HoldingTheBall(room);
    std::vector<std::string> faults;
    AuditEveryCloseUp(room, "the ball in the zoom view", faults, true);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Every item of the catalogue in the zoom view over the ring, the ball opened as a player opens
// it and each other shown in its place: on every screen its item is drawn inside the panel,
// sideways and on the desktop window's low panel too, and leaves its close button in reach.
TEST(LodgeLayout, EveryItemInTheZoomViewStandsInsideItsPanelOnEveryScreen) {
    PuzzleRoom room(ScenePath("Main"));
    HoldingTheBall(room);
    ItemBox::instance->OnSlotClick(0);
    ItemBox::instance->OnSlotClick(0);
    room.Frame();
    ASSERT_TRUE(ZoomPanel::instance->zoomPanel->ActiveInHierarchy());
    std::vector<std::string> faults;
    for (int t = 0; t < static_cast<int>(Item::Type::Max); ++t) {
        const auto type = static_cast<Item::Type>(t);
        const std::optional<Item> item = ItemDatabase::instance->Spawn(type);
        ASSERT_TRUE(item.has_value()) << t;
        ZoomPanel::instance->ShowItem(&*item);
        room.Frame();
        ASSERT_NE(ZoomPanel::instance->zoomItem, nullptr) << t;
        for (const std::string& f : AuditEverywhere(room.engine(), "item " + std::to_string(t)))
            if (f.find("/Zoom/") != std::string::npos) faults.push_back(f);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The close-up audit sees what a player's finger meets: the chest's dial put back where it stood
// over the item box on a short phone, sideways and in the desktop window, and the back door's
// wheels narrowed back to 50 dp of the reference, are each caught on a screen where they failed,
// where the lodge as it stands passes.
TEST(LodgeLayout, ACloseUpsButtonOverTheItemBoxOrTooNarrowIsCaught) {
    PuzzleRoom room(ScenePath("Main"));
    SaveManager::instance->HowToCanvas->SetActive(false);
    const std::string chest = "/Bedroom/Chest/CloseUp", door = "/LivingRoom/North/BackDoor";
    struct Case {
        std::string closeUp, target;
        glm::vec2 screen;
        glm::vec4 insets;
        std::function<void(RectTransform&)> putBack;
        std::string fault;
    };
    auto overTheBox = [](RectTransform& r) { r.compact = false; };
    auto narrow = [](RectTransform& r) { r.size.x = 50.0f; };
    const Case cases[] = {
        {chest,
         chest + "/Dial/Button2",
         {360, 640},
         {0, 24, 0, 0},
         overTheBox,
         chest + "/Dial/Button2 and /UI/ItemBox/Slot1 overlap"},
        {chest,
         chest + "/Dial/Button2",
         {844, 390},
         {47, 0, 47, 21},
         overTheBox,
         chest + "/Dial/Button2: a tap at its centre is covered by /UI/ItemBox/Slot"},
        {chest,
         chest + "/Dial/Button2",
         {1366, 768},
         {},
         overTheBox,
         chest + "/Dial/Button2 and /UI/ItemBox/Slot"},
        {door + "/LockCloseUp",
         door + "/Hinge/Door/Wheels/Wheel3",
         {360, 640},
         {},
         narrow,
         door + "/Hinge/Door/Wheels/Wheel3 is "},
    };
    for (const Case& c : cases) {
        CloseUpOpened open(room, *room.Object(c.closeUp).GetComponent<Camera>());
        room.engine().SetSafeArea(c.insets);
        room.engine().SetUiInsets(50.0f, 50.0f);
        auto caught = [&] {
            for (const std::string& f : AuditLayout(room.engine(), c.screen))
                if (f.rfind(c.fault, 0) == 0) return true;
            return false;
        };
        EXPECT_FALSE(caught()) << c.target << " as the lodge has it";
        RectTransform& rect = *room.Object(c.target).GetComponent<RectTransform>();
        const bool compact = rect.compact;
        const glm::vec2 size = rect.size;
        c.putBack(rect);
        EXPECT_TRUE(caught()) << c.fault;
        rect.compact = compact, rect.size = size;
        room.engine().SetSafeArea({});
        room.engine().SetUiInsets(0.0f, 0.0f);
    }
}

}  // namespace

namespace {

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

// A native advertisement of the house's catalogue, as the network hands one to the game.
class CatalogueNativeAd final : public NativeAd {
  public:
    explicit CatalogueNativeAd(HouseAd ad) : ad_(std::move(ad)) {}
    Picture GetIconTexture() const override { return ad_.icon; }
    Picture GetAdChoicesLogoTexture() const override { return ad_.adChoices; }
    std::string GetHeadlineText() const override { return ad_.headline; }
    std::string GetCallToActionText() const override { return ad_.callToAction; }
    std::string GetAdvertiserText() const override { return ad_.advertiser; }
    bool RegisterIconImageGameObject(GameObject&) override { return true; }
    bool RegisterAdChoicesLogoGameObject(GameObject&) override { return true; }
    bool RegisterHeadlineTextGameObject(GameObject&) override { return true; }
    bool RegisterCallToActionGameObject(GameObject&) override { return true; }
    bool RegisterAdvertiserTextGameObject(GameObject&) override { return true; }

  private:
    HouseAd ad_;
};

std::vector<HouseAd> Catalogue(Engine& engine) {
    std::string error;
    std::vector<HouseAd> ads = LoadHouseAds(engine.Assets(), error);
    EXPECT_GE(ads.size(), 7u) << error;
    return ads;
}

// Every house advertisement of the catalogue in every format the network draws, over the
// title, in every language: a banner at each edge, then each full-screen kind over them (a
// rewarded one counting down, then paid out), their words wrapped into their boxes (the longest
// headline on one line).
TEST(LodgeLayout, EveryHouseAdvertisementFitsEveryScreenInEveryFormat) {
    FilledGame game;
    game.Play("scene Title\nframe\n");
    Engine& engine = game.engine();
    auto* network = dynamic_cast<HouseAdNetwork*>(&engine.Ads());
    ASSERT_NE(network, nullptr);
    const std::vector<HouseAd> ads = Catalogue(engine);
    std::vector<std::string> faults;
    auto alive = std::make_shared<int>(0);
    using Kind = HouseAdNetwork::Kind;
    const std::pair<Kind, const char*> kinds[] = {{Kind::Interstitial, "interstitial"},
                                                  {Kind::Rewarded, "rewarded"},
                                                  {Kind::AppOpen, "app open"}};
    auto show = [&](const HouseAd& ad, Kind kind) {
        HouseAdNetwork::Showing showing;
        showing.kind = kind;
        showing.owner = &ad;
        showing.alive = alive;
        std::string error;
        EXPECT_TRUE(network->BeginShow(showing, ad, error)) << error;
        game.Play("frame\n");
        EXPECT_EQ(engine.FindObject("/HouseAd/Title")->GetComponent<Text>()->text, ad.title);
    };
    for (const HouseAd& ad : ads) {
        network->AddBanner(&ads, alive, AdPosition::Top, ad);
        network->AddBanner(alive.get(), alive, AdPosition::Bottom, ad);
        game.Play("frame\n");
        EXPECT_EQ(engine.FindObject("/TopBanner/Banner/Headline")->GetComponent<Text>()->text,
                  ad.headline);
        game.Audit(ad.title + " banners", faults);
        for (const auto& [kind, name] : kinds) {
            show(ad, kind);
            game.Audit(ad.title + " " + name, faults);
            network->EndShowOf(&ad);
        }
        network->RemoveBanner(&ads);
        network->RemoveBanner(alive.get());
    }
    // Paid out: the time it plays lets the title's own banners in, under the overlay.
    for (const HouseAd& ad : ads) {
        show(ad, Kind::Rewarded);
        game.Play("wait 6\n");
        EXPECT_EQ(engine.FindObject("/HouseAd/Progress")->GetComponent<Text>()->text,
                  "Reward earned");
        game.Audit(ad.title + " rewarded, paid out", faults);
        network->EndShowOf(&ad);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Every house advertisement of the catalogue in the menu's native panel, in every language.
TEST(LodgeLayout, EveryHouseAdvertisementFitsTheNativePanelOnEveryScreen) {
    FilledGame game;
    game.Play("scene Main\nwait 1\ntap /Menu/HowTo/Close\nframe\n");
    Engine& engine = game.engine();
    AdmobNative* native = nullptr;
    for (Behaviour* b : engine.Behaviours())
        if (auto* n = dynamic_cast<AdmobNative*>(b)) native = n;
    ASSERT_NE(native, nullptr);
    engine.FindObject("/Menu/MenuBG")->SetActive(true);
    std::vector<std::string> faults;
    for (const HouseAd& ad : Catalogue(engine)) {
        native->HandleNativeAdLoaded(std::make_shared<CatalogueNativeAd>(ad));
        game.Play("frame\n");
        EXPECT_EQ(native->adHeadline->text, ad.headline);
        ASSERT_TRUE(native->adNativePanel->ActiveInHierarchy());
        game.Audit(ad.title + " native", faults);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
