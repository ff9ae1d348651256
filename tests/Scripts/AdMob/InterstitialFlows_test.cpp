#include <gtest/gtest.h>

#include <string>

#include "support/FlowSession.h"

namespace {

// How often a sound cue was played, from a `print sounds` answer.
int Plays(const std::string& answer, const std::string& cue) {
    int n = 0;
    for (std::size_t at = answer.find(" " + cue); at != std::string::npos;
         at = answer.find(" " + cue, at + 1))
        ++n;
    return n;
}

// One interstitial flow of the fixtures: how to reach its button, how to tap it, and how many
// times its continuation has run so far.
struct Flow {
    const char* name;
    const char* setUp;      // from a fresh app to the screen with the button
    const char* trigger;    // the player's tap
    const char* className;  // for a show asked for while another advertisement is on screen
    // The continuation's trace after the script so far: runs counted by its sound, or the
    // menu it opens.
    int (*continuations)(FlowSession&);
    // Taps of the set-up and trigger that play the /Services button sound themselves.
    int ownServiceSounds;
    // Interstitial flows in the scene, each with its own advertisement.
    int flowsInScene;
};

int TransitionsStarted(FlowSession& s) {
    return Plays(s.AllSounds(), "/Transitions:click");
}

int MenuOpened(FlowSession& s) {
    return s.Play("print /UI/MenuLayer/MenuBG\n").find("active 1") != std::string::npos ? 1 : 0;
}

const Flow kFlows[] = {
    {"AdMobIntTitle", "scene Title\n", "tap /UI/Continue\n", "AdMobIntTitle", TransitionsStarted, 0,
     2},
    {"AdMobIntNewGame", "scene Title\ntap /UI/NewGame\n", "tap /UI/NewGamePanel/Box/Yes\n",
     "AdMobIntNewGame", TransitionsStarted, 1, 2},
    // With seed 0 the first menu tap rolls 3.
    {"IntRandom", "scene Main\ntap /UI/HowTo/Close\n", "tap /UI/MenuLayer/MenuButton\n",
     "IntRandom", MenuOpened, 0, 1},
};

enum class Moment { AfterLoads, BeforeLoadsAnswer, WhileAnotherAdShows };

struct Case {
    const char* ads;
    Moment moment;
    bool adShows;
    const char* loadLine;  // one per flow once the loads are answered; "" for none
};

const Case kCases[] = {
    {"none", Moment::AfterLoads, false, ""},
    {"fill", Moment::AfterLoads, true, "log: HandleAdLoaded event received"},
    {"fill", Moment::BeforeLoadsAnswer, false, ""},
    {"fill", Moment::WhileAnotherAdShows, false, "log: HandleAdLoaded event received"},
    {"fail", Moment::AfterLoads, false,
     "log: HandleFailedToReceiveAd event received with message: Network error: the request "
     "failed"},
};

std::string Describe(const Flow& f, const Case& c) {
    static const char* moments[] = {"after the loads", "before the load is answered",
                                    "while an app-open advertisement shows"};
    return std::string(f.name) + " with --ads " + c.ads + ", " +
           moments[static_cast<int>(c.moment)];
}

TEST(InterstitialFlows, EveryFlowInEveryFillModeRunsItsContinuationExactlyOnce) {
    for (const Flow& flow : kFlows) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(Describe(flow, c));
            FlowSession s(c.ads, 0);
            std::string out = s.Play(flow.setUp);
            if (c.moment != Moment::BeforeLoadsAnswer) out += s.Play("wait 0.6\n");
            if (*c.loadLine) {
                EXPECT_EQ(CountLine(out, c.loadLine), flow.flowsInScene) << out;
            }
            if (c.moment == Moment::WhileAnotherAdShows) {
                s.Play("app background\napp foreground\n");
                ASSERT_EQ(Answers(s.Play("print ad\n")), std::vector<std::string>{"= ad appopen"});
                out = s.Play(std::string("call ") + flow.className + " ShowInterstitialAd\n");
                EXPECT_TRUE(HasLine(out,
                                    "log: HandleAdFailedToShow event received with message: "
                                    "another full-screen advertisement (appopen) is on screen"))
                    << out;
            } else {
                out = s.Play(flow.trigger);
            }
            auto shown = Answers(s.Play("print ad\n"));
            if (c.moment == Moment::WhileAnotherAdShows) {
                EXPECT_EQ(shown, std::vector<std::string>{"= ad appopen"});
            } else {
                EXPECT_EQ(shown,
                          std::vector<std::string>{c.adShows ? "= ad interstitial" : "= ad none"});
            }
            if (c.adShows) {
                // Nothing happens until the viewer closes it.
                s.Play("wait 2\n");
                EXPECT_EQ(flow.continuations(s), 0);
                out = s.Play("tap /HouseAd/Close\n");
                EXPECT_TRUE(HasLine(out, "log: HandleAdClosed event received")) << out;
                EXPECT_EQ(Answers(s.Play("print ad\n")), std::vector<std::string>{"= ad none"});
                // A fresh advertisement was asked for at the close.
                EXPECT_EQ(CountLine(s.Play("wait 0.55\n"), "log: HandleAdLoaded event received"),
                          1);
            }
            EXPECT_EQ(flow.continuations(s), 1);
            s.Play("wait 3\n");
            EXPECT_EQ(flow.continuations(s), 1);
        }
    }
}

TEST(InterstitialFlows, OnOpeningAdFiresOnlyWhenAnAdvertisementOpens) {
    for (const Flow& flow : kFlows) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(Describe(flow, c));
            if (c.moment == Moment::WhileAnotherAdShows) continue;
            FlowSession s(c.ads, 0);
            s.Play(flow.setUp);
            if (c.moment == Moment::AfterLoads) s.Play("wait 0.6\n");
            std::string out = s.Play(flow.trigger);
            EXPECT_EQ(CountLine(out, "log: HandleAdOpened event received"), c.adShows ? 1 : 0);
            if (c.adShows) s.Play("tap /HouseAd/Close\n");
            // The fixtures bind OnOpeningAd to a handler with the /Services button sound.
            int sounds = Plays(s.AllSounds(), "/Services:click");
            EXPECT_EQ(sounds - flow.ownServiceSounds, c.adShows ? 1 : 0);
        }
    }
}

TEST(InterstitialFlows, AfterAFailedLoadEveryLaterTapGoesStraightOn) {
    FlowSession s("fail", 0);
    s.Play("scene Main\ntap /UI/HowTo/Close\nwait 0.6\n");
    // Seed 0 rolls 3 on the first menu tap; close the menu and keep tapping until it comes
    // again: each time the menu opens at once.
    int rollsOf3 = 0;
    for (int i = 0; i < 30; ++i) {
        std::string out = s.Play("tap /UI/MenuLayer/MenuButton\n");
        if (HasLine(out, "log: 3")) ++rollsOf3;
        EXPECT_EQ(Answers(s.Play("print ad\n")), std::vector<std::string>{"= ad none"});
        EXPECT_EQ(MenuOpened(s), 1);
        s.Play("tap /UI/MenuLayer/MenuBG/MenuPanel/Close\n");
    }
    EXPECT_GE(rollsOf3, 2);
}

}  // namespace
