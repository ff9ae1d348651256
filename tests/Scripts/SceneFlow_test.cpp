/*
 * Checks how scene changes are covered by a fade, at two levels. The fixture tests load one small
 * scene and step the fade manager frame by frame, reading the overlay's alpha. The SceneFlow tests
 * play script commands against the game's scenes and read the printed answers, so taps, loading,
 * saved progress and the fade are seen together. Both rely on the same timing: covering takes one
 * second of game time, and the change happens when the cover is complete.
 */
#include <gtest/gtest.h>

#include "Scripts/FadeIOManager.h"
#include "platform/CanvasGroup.h"
#include "support/EngineFixture.h"
#include "support/FlowSession.h"

namespace {

// The overlay starts clear with alpha 0, and canvasGroup points back to the same object, so the
// manager fades the group that the tests read.
const char* kFadeScene = R"({"objects": [
  {"name": "Fade", "components": [
    {"class": "Canvas", "sortOrder": 100}, {"class": "RectTransform", "stretch": true},
    {"class": "CanvasGroup", "alpha": 0, "blocksTaps": false},
    {"class": "FadeIOManager", "canvasGroup": "/Fade"}]}]})";

struct FadeFixture : ::testing::Test {
    EngineFixture f;
    void SetUp() override { f.Load(kFadeScene); }
    // Reads the group's current value at each call, so it can also be used inside a fade callback.
    float Alpha() { return f.Object("/Fade").GetComponent<CanvasGroup>()->alpha; }
    // Game time in whole frames of 1/60 s, as a script's wait lets it pass.
    void Seconds(double s) { f.Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(FadeFixture, FadeOutToInCoversAtOneSecondRunsTheCallbackOnceThenUncoversAtOnce) {
    int calls = 0;
    float alphaInCallback = -1.0f;
    ASSERT_TRUE(FadeIOManager::instance->FadeOutToIn([&] {
        ++calls;
        alphaInCallback = Alpha();
    }));
    // The waits are 30, 27 and 3 frames. After 57 frames the callback must not have run, and at
    // frame 60 it must have.
    Seconds(0.5);
    // Alpha rises by 1/60, about 0.017, per frame, so the tolerance allows for one frame of
    // difference.
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.05);
    EXPECT_EQ(calls, 1);
    // The callback must run behind a full cover, or the player would see the scene being swapped;
    // one frame later the overlay is clear again.
    EXPECT_FLOAT_EQ(alphaInCallback, 1.0f);
    f.Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(2.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeFixture, ASecondChangeWhileFadingIsIgnoredWithOneLineAndTheFirstStillRuns) {
    int first = 0, second = 0;
    ASSERT_TRUE(FadeIOManager::instance->FadeOutToIn([&] { ++first; }));
    Seconds(0.3);
    // The refused call returns false and its callback is dropped, not queued: second is still 0
    // after the first change has finished.
    EXPECT_FALSE(FadeIOManager::instance->FadeOutToIn([&] { ++second; }));
    FadeIOManager::instance->FadeIn();  // would cut the running change short
    Seconds(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Two lines are expected, one for the refused FadeOutToIn and one for the refused FadeIn.
    EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                            [](const std::string& l) {
                                return l.find("ignored, a scene change is already fading") !=
                                       std::string::npos;
                            }),
              2);
    // Once the change is done, the next one starts.
    EXPECT_TRUE(FadeIOManager::instance->FadeOutToIn([&] { ++second; }));
    Seconds(1.0);
    EXPECT_EQ(second, 1);
}

// FadeOut has no callback and no way back of its own, so the cover must hold for as long as nobody
// calls FadeIn. By then the fade has ended, so FadeIn is obeyed, unlike during a running change.
TEST_F(FadeFixture, FadeOutStaysCoveredAndFadeInUncoversAtOnce) {
    FadeIOManager::instance->FadeOut();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    FadeIOManager::instance->FadeIn();
    f.Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST(SceneFlow, AFadeOverlayInALaterSceneRemovesItselfAndTheFirstStaysInUse) {
    FlowSession s;
    s.Play("scene Title\n");
    FadeIOManager* first = FadeIOManager::instance;
    ASSERT_NE(first, nullptr);
    // The extra frame lets the second overlay's removal take effect before the roots are counted.
    s.Play("scene Main\nframe\n");
    int fades = 0;
    for (const auto& root : s.engine().Roots())
        if (root->name == "Fade") ++fades;
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(FadeIOManager::instance, first);
    // This mark is what carries the first overlay across scene loads; without it the instance
    // would go with the Title scene.
    EXPECT_TRUE(first->gameObject().keepOnLoad);
}

// The second tap comes 0.2 s into the fade and is refused. At 0.2 + 0.9 = 1.1 s the first change
// is complete, so Main is loaded and its overlay can be closed. The last wait is longer than a
// whole fade, giving a second load time to show itself.
TEST(SceneFlow, TwoQuickTapsLoadTheNextSceneOnce) {
    FlowSession s;
    std::string out = s.Play(
        "scene Title\n"
        "tap /UI/Continue\n"
        "wait 0.2\n"
        "tap /UI/Continue\n"
        "wait 0.9\n"
        "print scene\n"
        "tap /UI/HowTo/Close\n"  // a second load would open the first-run overlay again
        "wait 1.2\n"
        "print /UI/HowTo\n");
    EXPECT_EQ(CountLine(out,
                        "log: FadeIOManager: scene change ignored, a scene change is already "
                        "fading"),
              1);
    auto a = Answers(out);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "= scene Main");
    // Only the start of the line is compared, so the rest of the object's description may vary.
    EXPECT_EQ(a[1].rfind("= /UI/HowTo active 0", 0), 0u) << a[1];
}

TEST(SceneFlow, ANewGameErasesTheProgressAtOnceAndARestartDuringTheFadeFindsNone) {
    FlowSession s;
    // The checkpoint stores some progress first; the session keeps it between Play calls.
    s.Play("scene Main\ncall Hint Checkpoint 0\nscene Title\n");
    // Opening and cancelling the confirmation keeps the progress.
    auto kept = Answers(s.Play("tap /UI/NewGame\ntap /UI/NewGamePanel/Box/No\nprint save\n"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0], "= none");
    // Confirming erases the record before the fade has finished: the first print already finds
    // none. The restart comes at 0.5 s, half way through the cover, so the scene change never
    // completes, and the game must come up at the title without the old progress.
    auto a =
        Answers(s.Play("tap /UI/NewGame\n"
                       "tap /UI/NewGamePanel/Box/Yes\n"
                       "print save\n"
                       "wait 0.5\n"
                       "restart\n"
                       "print save\n"
                       "print scene\n"));
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], "= none");
    EXPECT_EQ(a[1], "= none");
    EXPECT_EQ(a[2], "= scene Title");
}

TEST(SceneFlow, TheClearSceneLeadsBackToTheTitleAndItsSceneChangeToMain) {
    FlowSession s;
    // Each wait of 1.05 s is 63 frames, three more than the cover needs, so the scene is printed
    // after the change.
    auto a =
        Answers(s.Play("scene Clear\n"
                       "tap /UI/ToTitle\nwait 1.05\nprint scene\n"
                       "scene Clear\n"
                       "tap /RatingDialog/Panel/NotNow\n"  // asked for on the first arrival
                       "tap /UI/Again\nwait 1.05\nprint scene\n"));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "= scene Title");
    EXPECT_EQ(a[1], "= scene Main");
}

}  // namespace
