/*
 * Runs coroutines and alpha tweens on simulated time, one frame of 1/60 s at a time unless a test
 * passes another step, and compares what they did with exact times. Routines note their progress
 * in a shared list with the game time attached, so a single comparison covers both order and
 * timing. The tween tests reuse the same fixture and read the group's alpha and the number of
 * completions instead.
 */
#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_marks;

void Mark(const std::string& what) {
    char at[32];
    // Three decimals hide the rounding left by adding up sixtieths, so times can be compared as
    // text.
    std::snprintf(at, sizeof at, "%.3f", Time::Now());
    g_marks.push_back(what + "@" + at);
}

// Counts off three beats with timed waits; a second start runs beside the first.
class Metronome : public Behaviour {
  public:
    static const char* ClassName() { return "Metronome"; }
    static void Describe(ClassBuilder<Metronome>& c) {
        c.Routine("Beat", &Metronome::Beat);
        c.Routine("AwaitSignal", &Metronome::AwaitSignal);
    }
    int started = 0;
    AsyncOperation signal;

    Routine Beat() {
        // The number is kept in a local, which each running coroutine has for itself; started
        // moves on when another one begins.
        int me = ++started;
        Mark("begin" + std::to_string(me));
        co_await WaitSeconds(0.5);
        Mark("one" + std::to_string(me));
        co_await WaitSeconds(1.0);
        Mark("two" + std::to_string(me));
        co_await WaitSeconds(0.0);  // no wait at all
        Mark("end" + std::to_string(me));
    }
    Routine AwaitSignal() {
        co_await WaitUntil{signal};
        Mark("signalled" + std::to_string(signal.errorCode()));
    }
};
REGISTER_CLASS(Metronome)

const char* kScene = R"({"objects": [
  {"name": "M", "components": [{"class": "Metronome"}]},
  {"name": "Fade", "components": [{"class": "CanvasGroup", "alpha": 1}]}
]})";

struct RoutineTest : ::testing::Test {
    void SetUp() override {
        g_marks.clear();
        f.Load(kScene);
        m = f.Object("/M").GetComponent<Metronome>();
    }
    EngineFixture f;
    Metronome* m = nullptr;
};

TEST_F(RoutineTest, TimedWaitsFollowSimulatedTime) {
    m->StartRoutine("Beat");
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin1@0.000"}))
        << "runs to its first wait at once";
    // 29 frames reach 0.483 s, and the 30th reaches 0.5 s and ends the first wait.
    f.Frames(29);
    EXPECT_EQ(g_marks.size(), 1u) << "not before half a second";
    f.Frames(1);
    f.Frames(60);
    EXPECT_EQ(g_marks,
              (std::vector<std::string>{"begin1@0.000", "one1@0.500", "two1@1.500", "end1@1.500"}));
    EXPECT_EQ(f.engine().RunningRoutines(), 0u);
}

TEST_F(RoutineTest, ASecondStartOverlapsTheFirstAndStoppingItLeavesTheFirst) {
    m->StartRoutine("Beat");
    f.Frames(15);
    RoutineHandle second = m->StartRoutine("Beat");
    EXPECT_EQ(f.engine().RunningRoutines(), 2u);
    f.Frames(30);  // t = 0.75: both have passed their first beat
    m->StopRoutine(second);
    // Runs to 2.75 s, well past 1.75 s, when the second routine would have marked "two2" had it
    // not been stopped.
    f.Frames(120);
    EXPECT_EQ(g_marks, (std::vector<std::string>{"begin1@0.000", "begin2@0.250", "one1@0.500",
                                                 "one2@0.750", "two1@1.500", "end1@1.500"}));
}

TEST_F(RoutineTest, StoppingAnUnknownOrFinishedHandleIsHarmless) {
    RoutineHandle h = m->StartRoutine("Beat");
    // At 2.0 s the routine has been over since 1.5 s, so the handle refers to one that has ended.
    f.Frames(120);
    m->StopRoutine(h);
    m->StopRoutine(RoutineHandle{});
    EXPECT_EQ(g_marks.back(), "end1@1.500");
    EXPECT_FALSE(m->StartRoutine("NoSuchRoutine"));
    EXPECT_EQ(f.log.back(), "error: no routine named NoSuchRoutine");
}

TEST_F(RoutineTest, WaitingOnAnOperationResumesTheFrameAfterItCompletes) {
    m->StartRoutine("AwaitSignal");
    f.Frames(10);
    EXPECT_TRUE(g_marks.empty());
    m->signal.Complete(7);
    f.Frames(1);
    ASSERT_EQ(g_marks.size(), 1u);
    // Only the first ten characters are compared, which keeps the error code 7 and drops the time.
    EXPECT_EQ(g_marks[0].substr(0, 10), "signalled7");
}

TEST(RoutineOnAnInactiveObject, WaitsUntilTheObjectIsActiveInTheHierarchyAgain) {
    const char* scene = R"({"objects": [
      {"name": "Room", "children": [{"name": "M", "components": [{"class": "Metronome"}]}]}]})";
    // Covers both ways to be inactive: by the object's own switch and by its parent's.
    for (const char* switchedOff : {"/Room/M", "/Room"}) {
        g_marks.clear();
        EngineFixture f;
        f.Load(scene);
        f.Object("/Room/M").GetComponent<Metronome>()->StartRoutine("Beat");
        f.Object(switchedOff).SetActive(false);
        f.Frames(90);  // t = 1.5, long past the first beat
        EXPECT_EQ(g_marks, (std::vector<std::string>{"begin1@0.000"})) << switchedOff;
        f.Object(switchedOff).SetActive(true);
        f.Frames(1);
        // The 91st frame falls at 91/60 = 1.517 s. The following one-second wait counts from
        // there, so "two1" is not due yet.
        EXPECT_EQ(g_marks, (std::vector<std::string>{"begin1@0.000", "one1@1.517"}))
            << switchedOff << ": the overdue wait ends in the first active frame";
    }
}

struct TweenTest : RoutineTest {
    CanvasGroup& fade() { return *f.Object("/Fade").GetComponent<CanvasGroup>(); }
};

TEST_F(TweenTest, AlphaMovesOverItsDurationAndCompletesOnce) {
    int done = 0;
    Tween::Alpha(fade(), 0.0f, 1.0f, [&] { ++done; });
    f.Frames(30);
    EXPECT_NEAR(fade().alpha, 0.5f, 1e-4);
    EXPECT_EQ(done, 0);
    f.Frames(30);
    EXPECT_FLOAT_EQ(fade().alpha, 0.0f);
    EXPECT_EQ(done, 1);
    f.Frames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesInOneStepEvenOnAZeroLengthFrame) {
    int done = 0;
    // Starts away from the target, since the scene's alpha is already 1 and a tween that did
    // nothing would pass.
    fade().alpha = 0.3f;
    Tween::Alpha(fade(), 1.0f, 0.0f, [&] { ++done; });
    f.Frames(1, 0.0);
    EXPECT_FLOAT_EQ(fade().alpha, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ANewTweenOnTheSameGroupReplacesTheRunningOne) {
    int first = 0, second = 0;
    Tween::Alpha(fade(), 0.0f, 1.0f, [&] { ++first; });
    f.Frames(30);
    Tween::Alpha(fade(), 1.0f, 0.5f, [&] { ++second; });
    // By 1.5 s both tweens would have ended, so first staying at 0 shows that a replaced tween
    // never reports completion.
    f.Frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(fade().alpha, 1.0f);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    std::vector<float> seen;
    Tween::Alpha(fade(), 0.0f, 0.0f, [&] {
        seen.push_back(fade().alpha);
        // Starts a tween on the same group from inside the callback of the one just ending; two
        // frames are enough for both to complete.
        Tween::Alpha(fade(), 1.0f, 0.0f, [&] { seen.push_back(fade().alpha); });
    });
    f.Frames(2);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f}));
}

}  // namespace
