/*
 * Drives the house advertisement network by hand against an engine with an empty scene and checks
 * what its callers hear, and when. Handlers append a word to a shared list as they fire, so its
 * contents show which events came, how often and in what order. Calls such as a load, a show or a
 * close take effect for listeners in later steps, so a test makes the call, steps frames, then
 * reads the list. What the player would see is checked through the network's own answers, the
 * objects in the scene and the room kept in the layout.
 */
#include "engine/ads/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/EngineFixture.h"

namespace {

// Members are destroyed in reverse order, so the network goes before the engine fixture it was
// stepped with. Handlers write to `events` by reference, and advertisements local to a test are
// gone before it is.
struct Network : ::testing::Test {
    EngineFixture f;
    HouseAdNetwork network{HouseAdNetwork::Fill::Fill};
    std::vector<std::string> events;
    // With no objects in the scene, anything a test later finds at a path such as /HouseAd or
    // /TopBanner was not loaded from it.
    void SetUp() override { f.Load(R"({"objects": []})"); }
    // One frame with the network's step, as the engine runs it.
    void Step(int frames = 1) {
        // The frame comes before Update, which is given no time of its own. Frames run at 60 a
        // second: 30 steps are 0.5 s and 300 are 5 s.
        for (int i = 0; i < frames; ++i) {
            f.Frames(1);
            network.Update();
        }
    }
};

TEST_F(Network, InitialisingTwiceCompletesEachCallOnceAndNeverInsideIt) {
    network.Initialize([&] { events.push_back("first"); });
    network.Initialize([&] { events.push_back("second"); });
    EXPECT_TRUE(events.empty());
    // Initialized turns true inside the call, while both callbacks still wait, so it is no sign
    // that a callback has run.
    EXPECT_TRUE(network.Initialized());
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Network, EventsArriveInTheStepAfterTheCallThatCausedThem) {
    auto ad = network.CreateInterstitial("unit");
    ad->OnAdLoaded += [&] { events.push_back("loaded"); };
    ad->OnAdOpening += [&] { events.push_back("opening"); };
    ad->OnAdClosed += [&] { events.push_back("closed"); };
    ad->LoadAd(AdRequest{});
    // A load takes 0.5 s: after 29 steps (29/60 = 0.483 s) nothing has changed, and the 30th both
    // sets IsLoaded and fires the event. The Step(30) calls in the other tests rest on this.
    Step(29);  // 0.48 s
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(events.empty());
    Step(1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    ad->Show();
    EXPECT_EQ(events.size(), 1u);  // not inside Show
    // OnScreen changes within Show itself, ahead of the opening event, so the two disagree until
    // the next step.
    EXPECT_EQ(network.OnScreen(), "interstitial");
    Step();
    EXPECT_EQ(events.back(), "opening");
    EXPECT_TRUE(network.Close());
    EXPECT_EQ(events.back(), "opening");  // not inside the close
    Step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(network.OnScreen(), "");
    // Shown once: a second show fails, in the next step.
    ad->OnAdFailedToShow += [&](const AdError& e) { events.push_back("failed: " + e.message); };
    ad->Show();
    Step();
    EXPECT_EQ(events.back(), "failed: the advertisement was already shown");
}

// A full-screen advertisement is loaded once and shown once: asked to load again once shown, or
// once destroyed, it does nothing.
TEST_F(Network, AFullScreenAdvertisementLoadsOnceAndNeverAfterItsShowOrItsEnd) {
    auto shown = network.CreateInterstitial("unit");
    auto dropped = network.CreateInterstitial("unit");
    shown->OnAdLoaded += [&] { events.push_back("shown loaded"); };
    dropped->OnAdLoaded += [&] { events.push_back("dropped loaded"); };
    shown->LoadAd(AdRequest{});
    Step(30);
    shown->Show();
    Step();
    network.Close();
    dropped->Destroy();
    shown->LoadAd(AdRequest{});
    dropped->LoadAd(AdRequest{});
    // 40 steps outlast the 30 a load needs, so a load wrongly started by either call would show up
    // in the list.
    Step(40);
    EXPECT_EQ(events, std::vector<std::string>{"shown loaded"});
    EXPECT_FALSE(shown->IsLoaded());
    EXPECT_FALSE(dropped->IsLoaded());
}

TEST_F(Network, ARewardedAdvertisementPaysOnlyWhenPlayedToItsEnd) {
    for (bool toTheEnd : {false, true}) {
        SCOPED_TRACE(toTheEnd);
        // Both passes write to the one list, so the first pass's "closed" must go before the
        // second is judged.
        events.clear();
        auto ad = network.CreateRewarded("unit");
        ad->OnUserEarnedReward += [&](const Reward&) { events.push_back("reward"); };
        ad->OnAdClosed += [&] { events.push_back("closed"); };
        ad->LoadAd(AdRequest{});
        Step(30);
        ad->Show();
        // The boundary is a single frame: 300/60 = 5 s earns the reward, while 299/60 = 4.98 s
        // does not.
        Step(toTheEnd ? 300 : 299);  // 5 s, or just short of it
        network.Close();
        Step();
        EXPECT_EQ(events, toTheEnd ? (std::vector<std::string>{"reward", "closed"})
                                   : std::vector<std::string>{"closed"});
    }
}

TEST_F(Network, AnAdvertisementDroppedBeforeItsEventsHearsNothing) {
    auto ad = network.CreateInterstitial("unit");
    ad->OnAdLoaded += [&] { events.push_back("loaded"); };
    ad->LoadAd(AdRequest{});
    // Dropped with its load still pending: the network must cope with an advertisement that is
    // gone by the time the load would finish.
    ad.reset();
    Step(40);
    EXPECT_TRUE(events.empty());
    // And one dropped while on screen is taken off it.
    auto shown = network.CreateInterstitial("unit");
    shown->LoadAd(AdRequest{});
    Step(30);
    shown->Show();
    ASSERT_EQ(network.OnScreen(), "interstitial");
    shown.reset();
    Step();
    EXPECT_EQ(network.OnScreen(), "");
}

// A banner stands until its view is destroyed, even while the view is still held: then it goes
// with its strip and the room the game's layout kept for it, and the other banner stays.
TEST_F(Network, ADestroyedBannerLeavesTheScreenWhileItsViewIsHeld) {
    auto top = network.CreateBanner("unit", AdSize::Banner(), AdPosition::Top);
    auto bottom = network.CreateBanner("unit", AdSize::Banner(), AdPosition::Bottom);
    top->OnAdLoaded += [&] { events.push_back("top loaded"); };
    top->LoadAd(AdRequest{});
    bottom->LoadAd(AdRequest{});
    Step(30);
    ASSERT_EQ(network.BannersOnScreen(), 2u);
    ASSERT_NE(f.engine().FindObject("/TopBanner/Banner"), nullptr);
    // The insets hold the top strip in x and the bottom strip in y. Destroying the top banner
    // below therefore turns (height, height) into (0, height).
    EXPECT_EQ(f.engine().UiInsets(), glm::vec2(HouseAdNetwork::kBannerHeight, HouseAdNetwork::kBannerHeight));

    top->Destroy();
    Step();
    EXPECT_EQ(network.BannersOnScreen(), 1u);
    EXPECT_EQ(f.engine().FindObject("/TopBanner"), nullptr);
    EXPECT_NE(f.engine().FindObject("/BottomBanner/Banner"), nullptr);
    EXPECT_EQ(f.engine().UiInsets(), glm::vec2(0.0f, HouseAdNetwork::kBannerHeight));

    // A destroyed view asks for nothing more.
    top->LoadAd(AdRequest{});
    Step(40);
    EXPECT_EQ(network.BannersOnScreen(), 1u);
    EXPECT_EQ(f.engine().FindObject("/TopBanner"), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"top loaded"});
}

// A load that fails says why to the view that asked, once, and shows nothing.
TEST_F(Network, ABannerThatFailsToLoadIsToldWhyAndShowsNothing) {
    HouseAdNetwork failing(HouseAdNetwork::Fill::Fail);
    auto banner = failing.CreateBanner("unit", AdSize::Banner(), AdPosition::Bottom);
    banner->OnAdLoaded += [&] { events.push_back("loaded"); };
    banner->OnAdFailedToLoad += [&](const AdError& e) { events.push_back(e.message); };
    banner->LoadAd(AdRequest{});
    // Step updates the fixture's network, not this local one, so the loop pairs frame and Update
    // itself. It runs for 1 s, twice a normal load, which leaves time for a repeated error to
    // show.
    for (int i = 0; i < 60; ++i) {
        f.Frames(1);
        failing.Update();
    }
    EXPECT_EQ(events, std::vector<std::string>{"Network error: the request failed"});
    EXPECT_EQ(failing.BannersOnScreen(), 0u);
    EXPECT_EQ(f.engine().FindObject("/BottomBanner"), nullptr);
    EXPECT_EQ(f.engine().UiInsets(), glm::vec2(0.0f, 0.0f));
}

TEST_F(Network, NoneNeverAnswersAndFailAnswersWithAnError) {
    HouseAdNetwork none(HouseAdNetwork::Fill::None), fail(HouseAdNetwork::Fill::Fail);
    for (HouseAdNetwork* n : {&none, &fail}) {
        auto loader = n->CreateNativeLoader("unit");
        loader->OnNativeAdLoaded += [&](std::shared_ptr<NativeAd>) { events.push_back("loaded"); };
        loader->OnAdFailedToLoad += [&](const AdError& e) { events.push_back(e.message); };
        loader->LoadAd(AdRequest{});
        // Two seconds for each network, four times a normal load, so silence from the first is
        // more than a slow answer. One entry in the shared list at the end means one answer in
        // all.
        for (int i = 0; i < 120; ++i) {
            f.Frames(1);
            n->Update();
        }
    }
    EXPECT_EQ(events, std::vector<std::string>{"Network error: the request failed"});
}

TEST_F(Network, TheAppStateReachesSubscribersInTheNextStepAndNotAfterTheyLeave) {
    auto subscription = network.SubscribeAppState([&](AppState s) {
        events.push_back(s == AppState::Foreground ? "foreground" : "background");
    });
    network.NotifyAppState(AppState::Background);
    network.NotifyAppState(AppState::Foreground);
    EXPECT_TRUE(events.empty());
    Step();
    // Both changes arrive in the same step and in order; the later state does not replace the
    // earlier one.
    EXPECT_EQ(events, (std::vector<std::string>{"background", "foreground"}));
    subscription.Reset();
    network.NotifyAppState(AppState::Foreground);
    Step();
    EXPECT_EQ(events.size(), 2u);
}

// A full-screen house advertisement carries one mark that says it is an advertisement.
TEST_F(Network, AnAdvertisementOnScreenShowsOneAdMark) {
    auto ad = network.CreateInterstitial("unit");
    ad->LoadAd(AdRequest{});
    Step(30);
    ad->Show();
    Step();
    GameObject* overlay = f.engine().FindObject("/HouseAd");
    ASSERT_NE(overlay, nullptr);
    int marks = 0;
    // A std::function, because the lambda has to call itself by name to go down through the
    // children.
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (const auto* text = o.GetComponent<Text>();
            text && (text->text == "Ad" || text->text == "AD"))
            ++marks;
        // Checked apart from the text, so one object with both an "Ad" text and an AdBadge image
        // counts as two marks and fails the test.
        if (const auto* image = o.GetComponent<Image>(); image && image->sprite.name == "AdBadge")
            ++marks;
        for (const auto& child : o.Children()) walk(*child);
    };
    walk(*overlay);
    EXPECT_EQ(marks, 1);
}

}  // namespace
