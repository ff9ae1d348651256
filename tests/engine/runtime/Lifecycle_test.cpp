/*
 * Checks the order in which behaviours are created, started, updated and destroyed by letting
 * probes write their steps to one shared list and comparing that list with the expected sequence.
 * Loading a scene already runs creation and first activation, so a test clears the list before the
 * load and often again after it, to look at later frames alone. Changes such as destroying an
 * object or loading another scene take effect when a frame ends, which is why the tests look both
 * before and after running one.
 */
#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "platform/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

namespace {

// Shared by all probes and not reset between tests, so each test has to clear it before loading
// its scene.
std::vector<std::string> g_events;

// Records each lifecycle step it receives, tagged with its name.
class LifecycleProbe : public Behaviour {
  public:
    static const char* ClassName() { return "LifecycleProbe"; }
    // These names are the keys and the call the scene text can use; the path given for wake
    // arrives as a pointer to that object.
    static void Describe(ClassBuilder<LifecycleProbe>& c) {
        c.Field("tag", &LifecycleProbe::tag);
        c.Field("wake", &LifecycleProbe::wake);
        c.Field("offAtCreation", &LifecycleProbe::offAtCreation);
        c.Operation("WakeOther", &LifecycleProbe::WakeOther);
    }
    std::string tag;
    GameObject* wake = nullptr;  // activated by WakeOther
    bool offAtCreation = false;  // disables itself in its creation step

    void Awake() override {
        g_events.push_back("awake " + tag);
        // Switching off here comes before the first activation, so Start is held back until
        // something enables the probe.
        if (offAtCreation) enabled = false;
    }
    void Start() override { g_events.push_back("start " + tag); }
    void Update() override {
        // Repeats in a row are folded into one entry: a lone probe running two frames leaves a
        // single "update Off", while probes that take turns, as A and C do, still leave one entry
        // per frame.
        if (g_events.empty() || g_events.back() != "update " + tag)
            g_events.push_back("update " + tag);
    }
    void WakeOther() { wake->SetActive(true); }
};
REGISTER_CLASS(LifecycleProbe)

const char* kScene = R"({
  "objects": [
    {"name": "A", "components": [{"class": "LifecycleProbe", "tag": "A", "wake": "/Sleeper"}]},
    {"name": "Sleeper", "active": false, "components": [{"class": "LifecycleProbe", "tag": "Sleeper"}]},
    {"name": "B", "children": [
      {"name": "Hidden", "active": false, "children": [
        {"name": "Inner", "components": [{"class": "LifecycleProbe", "tag": "Inner"}]}]},
      {"name": "C", "components": [{"class": "LifecycleProbe", "tag": "C"}]}]}
  ]
})";

TEST(Lifecycle, EveryCreationStepRunsBeforeAnyFirstActivationInFileOrder) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    // Inactive objects are created with the rest but only start when they first become active.
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake A", "awake Sleeper", "awake Inner",
                                                  "awake C", "start A", "start C"}));
}

TEST(Lifecycle, AnObjectActivatedLaterStartsOnceBeforeItsFirstUpdate) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    f.Frames(1);
    g_events.clear();

    // Sleeper starts ahead of A's update in the next frame, yet updates between A and C: the order
    // of updates follows the scene file, not the time of activation.
    f.Object("/A").GetComponent<LifecycleProbe>()->WakeOther();
    f.Frames(2);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"start Sleeper", "update A", "update Sleeper", "update C",
                                        "update A", "update Sleeper", "update C"}));

    // Deactivating and activating again never repeats the first activation.
    g_events.clear();
    f.Object("/Sleeper").SetActive(false);
    f.Frames(1);
    f.Object("/Sleeper").SetActive(true);
    f.Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "start Sleeper"), 0);
}

// A behaviour disabled in the scene gets its first activation when it is first enabled, not
// while it is off.
TEST(Lifecycle, ADisabledBehaviourStartsWhenFirstEnabled) {
    g_events.clear();
    EngineFixture f;
    f.Load(R"({"objects": [{"name": "Off", "components": [
        {"class": "LifecycleProbe", "tag": "Off", "offAtCreation": true}]}]})");
    f.Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake Off"}));
    f.Object("/Off").GetComponent<LifecycleProbe>()->enabled = true;
    f.Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake Off", "start Off", "update Off"}));
}

TEST(Lifecycle, ActivatingAParentStartsTheChildThatWasActiveUnderIt) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    g_events.clear();
    // Inner was never switched off itself; only its parent was, so activating the parent is enough
    // to start it.
    f.Object("/B/Hidden").SetActive(true);
    f.Frames(1);
    ASSERT_FALSE(g_events.empty());
    EXPECT_EQ(g_events.front(), "start Inner");
}

TEST(Lifecycle, AddedBehaviourAwakesAtOnceAndStartsWithTheNextFrame) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    g_events.clear();
    GameObject& made = SceneManager::CreateObject("Made");
    auto* probe = made.AddComponent<LifecycleProbe>();
    // The tag is set before Adopt because Adopt runs Awake, which records the tag.
    probe->tag = "Made";
    SceneManager::Adopt(*probe);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake Made"}));
    f.Frames(1);
    EXPECT_EQ(g_events[1], "start Made");
    // With several probes present the search returns A, the first in the scene, and not the
    // newest.
    EXPECT_EQ(SceneManager::FindBehaviour<LifecycleProbe>()->tag, "A");
}

TEST(Lifecycle, ADisabledBehaviourGetsNoPerFrameStepUntilEnabledAgain) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    f.Frames(1);
    auto* c = f.Object("/B/C").GetComponent<LifecycleProbe>();
    c->enabled = false;
    g_events.clear();
    f.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"update A"}));

    c->enabled = true;
    g_events.clear();
    f.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"update A", "update C"}));
}

TEST(Lifecycle, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    const std::size_t roots = f.engine().Roots().size();
    f.Object("/B").Destroy();
    EXPECT_EQ(f.engine().FindObject("/B"), nullptr) << "no longer found";
    EXPECT_EQ(f.engine().Roots().size(), roots) << "but still held until the frame ends";
    f.Frames(1);
    EXPECT_EQ(f.engine().Roots().size(), roots - 1);
    EXPECT_EQ(f.engine().FindObject("/B"), nullptr);
    EXPECT_EQ(f.engine().FindObject("/B/C"), nullptr);
    // The cast holds because this scene has no behaviours other than probes. Finding no C shows
    // that destroying B took its child along.
    for (Behaviour* b : f.engine().Behaviours())
        EXPECT_NE(static_cast<LifecycleProbe*>(b)->tag, "C");
}

}  // namespace

namespace {

TEST(SceneChange, ReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    g_events.clear();
    EngineFixture f;
    f.Load(kScene);
    LifecycleProbe& keeper = SceneManager::CreateWithBehaviour<LifecycleProbe>("Keeper");
    keeper.tag = "Keeper";
    // Marks the object as a survivor before the change is requested; without this it would go with
    // the old scene.
    SceneManager::KeepOnLoad(keeper.gameObject());
    f.Frames(1);

    SceneManager::LoadScene(std::string(HEARTHSIDE_DEMO_DIR) + "/Demo.json");
    EXPECT_NE(f.engine().FindObject("/A"), nullptr) << "the old scene lasts until the frame ends";
    f.Frames(1);
    EXPECT_EQ(f.engine().SceneName(), "Demo");
    EXPECT_EQ(f.engine().FindObject("/A"), nullptr);
    EXPECT_NE(f.engine().FindObject("/UI/Panel"), nullptr);
    // Comparing addresses shows that the same object was carried over, not a copy of it.
    ASSERT_EQ(f.engine().FindObject("/Keeper"), &keeper.gameObject());
    EXPECT_EQ(SceneManager::FindBehaviour<LifecycleProbe>(), &keeper) << "the only probe left";

    g_events.clear();
    f.Frames(1);
    // Neither "awake" nor "start" appears, so the change of scene did not run the survivor's first
    // steps again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"update Keeper"}))
        << "the survivor runs on, not restarted";
}

}  // namespace
