#include <gtest/gtest.h>

#include <string>

#include "support/FlowSession.h"

namespace {

// From a fresh Main scene to the hint panel; seed 1 rolls 2 on the first menu tap, so the menu
// opens by itself.
const char* kToHintPanel =
    "scene Main\n"
    "tap /UI/HowTo/Close\n"
    "tap /UI/MenuLayer/MenuButton\n"
    "tap /UI/MenuLayer/MenuBG/MenuPanel/Hint\n";

// What has to be active again once a rewarded advertisement is gone, however it ended. The hint
// panel is left out because it stays closed afterwards.
const char* kLayers[] = {"/UI/ItemBoxLayer", "/UI/CameraMoveLayer", "/UI/MenuLayer",
                         "/UI/MenuLayer/MenuBG/MenuPanel"};

// Matches only the start of the answer, so whatever follows "active 1", such as collider and
// renderer, does not matter. No answer at all counts as not active.
bool Active(FlowSession& s, const std::string& path) {
    auto a = Answers(s.Play("print " + path + "\n"));
    return !a.empty() && a[0].rfind("= " + path + " active 1", 0) == 0;
}

std::string Hint(FlowSession& s) {
    return Answers(s.Play("print hint\n")).at(0);
}

TEST(RewardedHint, WithNoAdvertisementTheHintIsGivenAtOnce) {
    for (const char* ads : {"none", "fail", "fill"}) {
        SCOPED_TRACE(ads);
        FlowSession s(ads, 1);
        s.Play(kToHintPanel);
        // fill: asked for before the first load is answered.
        std::string out = s.Play("tap /UI/MenuLayer/HintPanel/Watch\n");
        EXPECT_EQ(Answers(s.Play("print ad\n")).at(0), "= ad none");
        EXPECT_FALSE(Active(s, "/UI/MenuLayer/HintPanel"));
        EXPECT_TRUE(Active(s, "/UI/MenuLayer/HintMessage"));
        EXPECT_EQ(Hint(s), "= hint 0");
        // The reward line must be missing: here the hint comes without any reward being earned.
        EXPECT_FALSE(HasLine(out, "log: 報酬獲得！"));
    }
}

TEST(RewardedHint, AFullViewPaysOutThenBringsEverythingBackAndAsksForTheNext) {
    FlowSession s("fill", 1);
    s.Play(kToHintPanel);
    s.Play("wait 0.6\ntap /UI/MenuLayer/HintPanel/Watch\n");
    EXPECT_EQ(Answers(s.Play("print ad\n")).at(0), "= ad rewarded");
    for (const char* layer :
         {"/UI/ItemBoxLayer", "/UI/CameraMoveLayer", "/UI/MenuLayer", "/UI/MenuLayer/HintPanel"})
        EXPECT_FALSE(Active(s, layer)) << layer;
    // Played to its end, then closed by the viewer's tap.
    std::string watched = s.Play("wait 5\n");
    EXPECT_EQ(CountLine(watched, "log: 報酬獲得！"), 1);
    EXPECT_NE(Answers(s.Play("print /HouseAd/Progress\n")).at(0).find("text \"Reward earned\""),
              std::string::npos);
    // The reward alone brings the game back with its hint, under the advertisement still on
    // screen: the SDK does not promise that a close follows it.
    for (const char* layer : kLayers) EXPECT_TRUE(Active(s, layer)) << layer;
    EXPECT_TRUE(Active(s, "/UI/MenuLayer/HintMessage"));
    EXPECT_EQ(Hint(s), "= hint 0");
    s.Play("tap /HouseAd/Close\n");
    for (const char* layer : kLayers) EXPECT_TRUE(Active(s, layer)) << layer;
    EXPECT_TRUE(Active(s, "/UI/MenuLayer/HintMessage"));
    EXPECT_EQ(Hint(s), "= hint 0");
    // The next advertisement is already loading: it is there 0.5 s later.
    s.Play("tap /UI/MenuLayer/HintMessage/Back\ntap /UI/MenuLayer/MenuBG/MenuPanel/Hint\n");
    s.Play("wait 0.55\ntap /UI/MenuLayer/HintPanel/Watch\n");
    EXPECT_EQ(Answers(s.Play("print ad\n")).at(0), "= ad rewarded");
}

TEST(RewardedHint, AnEarlyCloseGivesNoHintButBringsTheMenuBack) {
    FlowSession s("fill", 1);
    s.Play(kToHintPanel);
    // Two seconds is too short to earn the reward; the 5 s waited after the close would reveal one
    // paid late.
    s.Play("wait 0.6\ntap /UI/MenuLayer/HintPanel/Watch\nwait 2\n");
    std::string out = s.Play("tap /HouseAd/Close\nwait 5\n");
    EXPECT_FALSE(HasLine(out, "log: 報酬獲得！"));
    for (const char* layer : kLayers) EXPECT_TRUE(Active(s, layer)) << layer;
    EXPECT_FALSE(Active(s, "/UI/MenuLayer/HintPanel"));
    EXPECT_FALSE(Active(s, "/UI/MenuLayer/HintMessage"));
    EXPECT_EQ(Hint(s), "= hint none");
}

TEST(RewardedHint, TwoRequestsInARowShowTheCurrentHintEachTime) {
    FlowSession s("fill", 1);
    s.Play(kToHintPanel);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            // A checkpoint cleared in between moves the hint on.
            s.Play("call Hint Checkpoint 0\n");
            s.Play("tap /UI/MenuLayer/HintMessage/Back\ntap /UI/MenuLayer/MenuBG/MenuPanel/Hint\n");
        }
        // The wait covers the first load in round 0 and the one asked for at the previous close in
        // round 1.
        s.Play("wait 0.6\ntap /UI/MenuLayer/HintPanel/Watch\n");
        ASSERT_EQ(Answers(s.Play("print ad\n")).at(0), "= ad rewarded");
        std::string out = s.Play("ad watch\n");
        EXPECT_EQ(CountLine(out, "log: 報酬獲得！"), 1);
        EXPECT_EQ(Hint(s), round == 0 ? "= hint 0" : "= hint 1");
    }
    // And twice with nothing cleared: the same message.
    s.Play("tap /UI/MenuLayer/HintMessage/Back\ntap /UI/MenuLayer/MenuBG/MenuPanel/Hint\n");
    s.Play("wait 0.6\ntap /UI/MenuLayer/HintPanel/Watch\nad watch\n");
    EXPECT_EQ(Hint(s), "= hint 1");
}

TEST(RewardedHint, AShowThatFailsCountsAsAClose) {
    FlowSession s("fill", 1);
    s.Play(kToHintPanel);
    // Coming back to the foreground brings up the app-open advertisement, which then blocks the
    // rewarded one.
    s.Play("wait 0.6\napp background\napp foreground\n");
    ASSERT_EQ(Answers(s.Play("print ad\n")).at(0), "= ad appopen");
    std::string out = s.Play("call AdMobReward ShowReward\n");
    EXPECT_TRUE(HasLine(out,
                        "log: Rewarded ad failed to show: another full-screen advertisement "
                        "(appopen) is on screen"))
        << out;
    for (const char* layer : kLayers) EXPECT_TRUE(Active(s, layer)) << layer;
    EXPECT_EQ(Hint(s), "= hint none");
}

}  // namespace
