// Animation players and state machines playing their clips on game time, in the test's own
// process so that the poses themselves can be read.
#include "platform/Animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace {

// Plays its object's clip from a frame's own step once a quarter second of game time has passed,
// as a routine or a tap in the middle of play would.
class QuarterSecondPlay : public Behaviour {
  public:
    static const char* ClassName() { return "QuarterSecondPlay"; }
    static void Describe(ClassBuilder<QuarterSecondPlay>&) {}
    void Update() override {
        if (done || Time::Now() < 0.25 - 1e-9) return;
        done = true;
        startedAt = Time::Now();
        gameObject().GetComponent<Animation>()->Play();
    }
    bool done = false;
    double startedAt = 0.0;
};
REGISTER_CLASS(QuarterSecondPlay)

// A chest whose lid rises by 1 and turns back 90 degrees over a second, a gem that appears
// halfway, a spinning top that loops, and a plate with three states.
const char* const kScene = R"({
  "clips": {
    "LidOpen": {"tracks": [
      {"path": "Lid", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]},
      {"path": "Lid", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [-90, 0, 0]]]},
      {"path": "Lid/Gem", "property": "active", "keys": [[0, false], [0.5, true]]}]},
    "Spin": {"loop": true, "length": 2, "tracks": [
      {"property": "scale", "keys": [[0, [1, 1, 1]], [2, [3, 3, 3]]]}]},
    "Shut": {"tracks": [{"path": "Top", "property": "position", "keys": [[0, [0, 0, 0]]]}]},
    "Opening": {"tracks": [{"path": "Top", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [2, 0, 0]]]}]},
    "Closing": {"tracks": [{"path": "Top", "property": "position", "keys": [[0, [2, 0, 0]], [0.5, [0, 0, 0]]]}]}
  },
  "objects": [
    {"name": "Chest", "components": [{"class": "Animation", "clip": "LidOpen"}],
     "children": [{"name": "Lid", "children": [{"name": "Gem", "active": false}]}]},
    {"name": "Top", "components": [{"class": "Animation", "clip": "Spin", "playAutomatically": true}]},
    {"name": "Plate", "components": [{"class": "Animator", "startState": "Closed", "states": [
        {"name": "Closed", "clip": "Shut"}, {"name": "PlateOpenAnim", "clip": "Opening"},
        {"name": "PlateCloseAnim", "clip": "Closing"}]}],
     "children": [{"name": "Top", "position": [5, 5, 5]}]}
  ]})";

class AnimationPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        f.Load(kScene);
        f.Frames(1, 0.0);
    }
    Animation& Lid() { return *f.Object("/Chest").GetComponent<Animation>(); }
    float LidY() { return f.Object("/Chest/Lid").transform().localPosition().y; }
    bool GemShown() { return f.Object("/Chest/Lid/Gem").ActiveSelf(); }
    Animator& Plate() { return *f.Object("/Plate").GetComponent<Animator>(); }
    float PlateX() { return f.Object("/Plate/Top").transform().localPosition().x; }
    // Game time in frames of 1/60 s.
    void Seconds(double s) { f.Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // As a tap would: inside a frame of its own, which lets no time pass.
    void InAFrame(const std::function<void()>& action) {
        action();
        f.Frames(1, 0.0);
    }

    EngineFixture f;
};

TEST_F(AnimationPlay, AClipAdvancesWithGameTimeAndHoldsItsLastPose) {
    EXPECT_FALSE(Lid().IsPlaying());
    InAFrame([&] { Lid().Play(); });  // its time starts with the next frame
    EXPECT_FLOAT_EQ(LidY(), 0.0f);
    EXPECT_FALSE(GemShown());

    Seconds(0.25);
    EXPECT_NEAR(LidY(), 0.25f, 1e-4);
    EXPECT_FALSE(GemShown());
    Seconds(0.25);
    EXPECT_NEAR(LidY(), 0.5f, 1e-4);
    EXPECT_TRUE(GemShown()) << "the gem's key at 0.5 s is reached";
    EXPECT_TRUE(Lid().IsPlaying());

    Seconds(0.5);
    EXPECT_FALSE(Lid().IsPlaying());
    EXPECT_FLOAT_EQ(LidY(), 1.0f);
    EXPECT_DOUBLE_EQ(Lid().playback.time, 1.0);
    const glm::vec3 euler =
        glm::degrees(glm::eulerAngles(f.Object("/Chest/Lid").transform().localRotation()));
    EXPECT_NEAR(euler.x, -90.0f, 0.01f);

    Seconds(1.0);
    EXPECT_FLOAT_EQ(LidY(), 1.0f) << "a clip played out stays on its last pose";
}

// The frame a clip starts in has already passed when it starts: the clip's time is the game
// time since then.
TEST(AnimationTime, AClipStartedDuringAFrameCountsFromThatFrame) {
    EngineFixture f;
    f.Load(R"({"clips": {"Rise": {"tracks": [{"property": "position",
                   "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}},
               "objects": [{"name": "Box", "components": [{"class": "Animation", "clip": "Rise"},
                                                          {"class": "QuarterSecondPlay"}]}]})");
    f.Frames(45);  // 0.75 s
    auto* player = f.Object("/Box").GetComponent<QuarterSecondPlay>();
    ASSERT_TRUE(player->done);
    const double played = f.engine().Now() - player->startedAt;
    EXPECT_NEAR(f.Object("/Box").GetComponent<Animation>()->playback.time, played, 1e-6);
    EXPECT_NEAR(f.Object("/Box").transform().localPosition().y, played, 1e-4);
}

TEST_F(AnimationPlay, StoppingMidClipKeepsThePoseAndPlayingAgainStartsOver) {
    InAFrame([&] { Lid().Play(); });
    Seconds(0.5);
    InAFrame([&] { Lid().Stop(); });
    EXPECT_FALSE(Lid().IsPlaying());
    Seconds(1.0);
    EXPECT_NEAR(LidY(), 0.5f, 1e-4);
    EXPECT_TRUE(GemShown());
    EXPECT_NEAR(Lid().playback.time, 0.5, 1e-9);

    Lid().Play();
    EXPECT_FLOAT_EQ(LidY(), 0.0f) << "the first pose at once";
    EXPECT_FALSE(GemShown());
}

TEST_F(AnimationPlay, AClipPausesWhileItsObjectIsInactive) {
    InAFrame([&] { Lid().Play(); });
    Seconds(0.25);
    f.Object("/Chest").SetActive(false);
    Seconds(1.0);
    f.Object("/Chest").SetActive(true);
    Seconds(0.25);
    EXPECT_NEAR(LidY(), 0.5f, 1e-4);
}

TEST_F(AnimationPlay, ALoopingClipStartsOverAtItsEndAndPlaysByItselfFromTheStart) {
    Animation& top = *f.Object("/Top").GetComponent<Animation>();
    EXPECT_TRUE(top.IsPlaying()) << "playAutomatically";
    Seconds(3.0);
    EXPECT_TRUE(top.IsPlaying());
    EXPECT_NEAR(top.playback.time, 1.0, 1e-6);
    EXPECT_NEAR(f.Object("/Top").transform().localScale().x, 2.0f, 1e-4);
}

TEST_F(AnimationPlay, AStateMachineStartsInItsStartStateAndPlaysEachStateItIsSwitchedTo) {
    EXPECT_EQ(Plate().state, "Closed");
    EXPECT_FLOAT_EQ(PlateX(), 0.0f) << "the start state's pose replaces the scene's";

    InAFrame([&] { Plate().Play("PlateOpenAnim"); });
    Seconds(0.25);
    EXPECT_NEAR(PlateX(), 1.0f, 1e-4);
    Seconds(0.5);
    EXPECT_EQ(Plate().state, "PlateOpenAnim") << "it stays in a state once its clip ends";
    EXPECT_FLOAT_EQ(PlateX(), 2.0f);

    InAFrame([&] { Plate().Play("PlateCloseAnim"); });
    Seconds(0.5);
    EXPECT_FLOAT_EQ(PlateX(), 0.0f);

    f.log.clear();
    Plate().Play("Ajar");
    EXPECT_EQ(Plate().state, "PlateCloseAnim");
    EXPECT_EQ(f.log, std::vector<std::string>{"error: /Plate: the animator has no state \"Ajar\""});
}

TEST_F(AnimationPlay, ADestroyedPlayerLeavesThePlayingClips) {
    Lid().Play();
    EXPECT_EQ(f.engine().Animations().Playing(), 2u);  // with the top
    f.Object("/Chest").Destroy();
    Seconds(0.5);
    EXPECT_EQ(f.engine().Animations().Playing(), 1u);
}

// An object a clip moves can go while the clip plays: the clip forgets it and moves the rest.
TEST_F(AnimationPlay, AClipForgetsATargetThatIsDestroyed) {
    InAFrame([&] { Lid().Play(); });
    Seconds(0.25);
    f.Object("/Chest/Lid/Gem").Destroy();
    Seconds(0.5);
    EXPECT_EQ(f.engine().FindObject("/Chest/Lid/Gem"), nullptr);
    EXPECT_EQ(Lid().clip.targets[2], nullptr);
    EXPECT_NEAR(LidY(), 0.75f, 1e-4) << "the lid still opens";
    InAFrame([&] { f.Object("/Chest/Lid").Destroy(); });
    InAFrame([&] { Lid().Play(); });
    Seconds(1.5);
    EXPECT_EQ(Lid().clip.targets, (std::vector<GameObject*>{nullptr, nullptr, nullptr}));
    EXPECT_FALSE(Lid().IsPlaying());
}

}  // namespace
