/*
 * Checks the progress record inside one process, against an in-memory store that outlives the
 * scene. Each test starts a scene, drives the setters and getters, then compares three views of
 * the same state: the record in memory, the text under SAVE_DATA and the captured log. Starting
 * the scene again over the same store plays the part of a restart, so whatever was not written to
 * the store is lost. Tests that need an earlier or damaged record put it in the store before that
 * start.
 */
#include "Scripts/Save/SaveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "support/RecordText.h"

namespace {

// One start of the main scene over a store that outlives it: a SaveManager with its how-to
// overlay, built and awoken as a scene load would.
class SaveManagerTest : public ::testing::Test {
  protected:
    // The old engine goes before the new one is built, so two scenes never overlap on the one
    // store. The log is emptied here too, which means that after a start it holds only what that
    // start and later calls wrote. Pointers from an earlier start, canvas included, must not be
    // used after this.
    void StartScene() {
        manager_ = nullptr;
        engine_.reset();
        log.clear();
        Engine::Services s;
        // The engine gets the address of the fixture's store, not a store of its own, so records
        // pass from one start to the next.
        s.prefs = &prefs;
        s.log = [this](LogLevel level, std::string_view text) {
            log.emplace_back((level == LogLevel::Error ? "error: " : "log: ") + std::string(text));
        };
        engine_ = std::make_unique<Engine>(s);
        auto root = std::make_unique<GameObject>("Main");
        canvas = root->AddChild(std::make_unique<GameObject>("HowToCanvas"));
        manager_ = root->AddComponent<SaveManager>();
        // The overlay is wired before Awaken, so the manager can show or hide it when it wakes.
        // root owns both objects and is moved into the engine, so the raw pointers stay valid
        // until the engine is reset.
        manager_->HowToCanvas = canvas;
        engine_->AddRoot(std::move(root));
        engine_->Awaken({manager_});
    }
    // The engine is released while prefs and log, which it refers to, still exist. A second call
    // does nothing, which lets a test call this itself before the framework does.
    void TearDown() override { engine_.reset(); }

    // Valid only between StartScene and the release of the engine; there is no null check.
    SaveManager& sm() { return *manager_; }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind("error: ", 0) == 0) out.push_back(l);
        return out;
    }

    MemoryPreferenceStore prefs;
    std::vector<std::string> log;
    GameObject* canvas = nullptr;

  private:
    std::unique_ptr<Engine> engine_;
    SaveManager* manager_ = nullptr;
};

// The loops cover each index of the record: 28 items, 38 gimmicks and 50 hints. Checking both Has
// and Dirty shows that no record was stored and that no write is waiting for a commit.
TEST_F(SaveManagerTest, FirstRunShowsTheOverlayAnswersFalseAndStoresNothing) {
    StartScene();
    EXPECT_EQ(SaveManager::instance, &sm());
    EXPECT_TRUE(canvas->ActiveSelf());
    for (int i = 0; i < 28; ++i) {
        EXPECT_FALSE(sm().GetItemFlag(static_cast<Item::Type>(i)));
        EXPECT_FALSE(sm().GetUseItemFlag(static_cast<Item::Type>(i)));
    }
    for (int i = 0; i < 38; ++i)
        EXPECT_FALSE(sm().GetGimmickFlag(static_cast<SaveManager::Flag>(i)));
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(sm().GetHintFlag(i));
    EXPECT_FALSE(prefs.Has("SAVE_DATA"));
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_TRUE(log.empty());
}

// The steps run in one scene without a restart, so their flags add up, and the final check sees
// all four in one record. A setter that wrote only its own part would lose the earlier ones.
TEST_F(SaveManagerTest, EachSetterWritesTheWholeRecordAndLogsIt) {
    StartScene();
    struct Step {
        const char* name;
        std::function<void(SaveManager&)> set;
        std::string expected;
    };
    // An empty expected text means that only the match between log and store is checked for that
    // step. Apart from Knife at 11, the values chosen sit at the end of their arrays: 27 of 28, 37
    // of 38 and 49 of 50.
    const Step steps[] = {
        {"item obtained", [](SaveManager& m) { m.SetFlag(Item::Type::Knife, true); },
         RecordText(Bools(28, 11), Bools(28), Bools(38), Bools(50), Bools(38, 1))},
        {"item used", [](SaveManager& m) { m.SetUsedFlag(Item::Type::Yen100, true); }, ""},
        {"gimmick",
         [](SaveManager& m) { m.SetGimmickFlag(SaveManager::Flag::FirePlaceGimmick, true); }, ""},
        {"hint", [](SaveManager& m) { m.SetHintFlag(49, true); }, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        log.clear();
        step.set(sm());
        ASSERT_EQ(log.size(), 1u);
        // With value_or, a missing record shows up as a mismatch against "?" instead of reading an
        // empty optional.
        EXPECT_EQ(log[0], "log: " + prefs.Get("SAVE_DATA").value_or("?"));
        if (!step.expected.empty()) {
            EXPECT_EQ(*prefs.Get("SAVE_DATA"), step.expected);
        }
    }
    EXPECT_EQ(*prefs.Get("SAVE_DATA"),
              RecordText(Bools(28, 11), Bools(28, 27), Bools(38, 37), Bools(50, 49), Bools(38, 1)));
}

TEST_F(SaveManagerTest, SettingAFlagThatIsAlreadySetStillWrites) {
    StartScene();
    sm().SetHintFlag(35, true);
    // Without this commit the store would still be dirty from the first call, and the check below
    // would pass even if the second call wrote nothing.
    prefs.Commit();
    log.clear();
    sm().SetHintFlag(35, true);
    EXPECT_TRUE(prefs.Dirty());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SaveManagerTest, GettersNeverWrite) {
    StartScene();
    sm().SetFlag(Item::Type::Ball, true);
    // Committing first gives a store with nothing pending, so a write by a getter would show as
    // Dirty even if it stored the same text.
    prefs.Commit();
    const std::string before = *prefs.Get("SAVE_DATA");
    log.clear();
    EXPECT_TRUE(sm().GetItemFlag(Item::Type::Ball));
    EXPECT_FALSE(sm().GetUseItemFlag(Item::Type::Ball));
    EXPECT_FALSE(sm().GetGimmickFlag(SaveManager::Flag::HutDoorGimmick));
    EXPECT_FALSE(sm().GetHintFlag(0));
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_EQ(*prefs.Get("SAVE_DATA"), before);
    EXPECT_TRUE(log.empty());
}

TEST_F(SaveManagerTest, AStoredRecordHidesTheOverlayAndAnswersWhatWasStored) {
    StartScene();
    sm().SetFlag(Item::Type::Cutter, true);
    sm().SetFlag(Item::Type::Knife, true);
    sm().SetUsedFlag(Item::Type::Cutter, true);
    sm().SetGimmickFlag(SaveManager::Flag::DoorCampGimmick, true);
    sm().SetHintFlag(2, true);
    const std::string stored = *prefs.Get("SAVE_DATA");

    // The second start has only the stored text to go by. Its log must hold exactly one line, the
    // loaded record, since the setters' lines were cleared.
    StartScene();
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_EQ(log, std::vector<std::string>{"log: " + stored});
    EXPECT_TRUE(sm().GetItemFlag(Item::Type::Cutter)) << "a used item stays obtained";
    EXPECT_TRUE(sm().GetUseItemFlag(Item::Type::Cutter));
    EXPECT_TRUE(sm().GetItemFlag(Item::Type::Knife));
    EXPECT_FALSE(sm().GetUseItemFlag(Item::Type::Knife));
    EXPECT_TRUE(sm().GetGimmickFlag(SaveManager::Flag::DoorCampGimmick));
    EXPECT_FALSE(sm().GetGimmickFlag(SaveManager::Flag::DoorBathLodgeGimmick));
    EXPECT_TRUE(sm().GetHintFlag(2));
    // Neighbours of the set flags are read as well, so that an index off by one does not pass.
    EXPECT_FALSE(sm().GetHintFlag(3));
    EXPECT_EQ(*prefs.Get("SAVE_DATA"), stored) << "loading writes nothing";
}

TEST_F(SaveManagerTest, FlagsReadFalseTrueThenFalseAfterAnySave) {
    StartScene();
    // Before the first save the array equals a default record's; Save itself turns on entry 1,
    // with no setter involved.
    EXPECT_EQ(sm().saveData.flags, SaveData{}.flags);
    sm().Save();
    std::array<bool, 38> expected{};
    expected[1] = true;
    EXPECT_EQ(sm().saveData.flags, expected);
    // The closing brace in the searched text pins flags as the last field of the record.
    EXPECT_NE(prefs.Get("SAVE_DATA")->find("\"flags\":" + Bools(38, 1) + "}"), std::string::npos);
}

TEST_F(SaveManagerTest, ANewGamesDeletionMakesTheNextStartAFirstRun) {
    StartScene();
    sm().SetFlag(Item::Type::SSD, true);
    // This middle start proves that the record was really there, so the first-run state seen later
    // comes from the deletion.
    StartScene();
    EXPECT_FALSE(canvas->ActiveSelf());
    PlayerPrefs::DeleteKey(SaveManager::SAVE_KEY);
    StartScene();
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(sm().GetItemFlag(Item::Type::SSD));
    EXPECT_TRUE(log.empty());
}

// The bad values lie just outside each range as well as far from it: with 28 items the valid
// indexes are 0 to 27, so -1 and 28 are the nearest misses. A refused setter must not save either,
// or SAVE_DATA would exist at the end.
TEST_F(SaveManagerTest, IndexesOutsideTheRecordAreRefusedWithoutTouchingIt) {
    StartScene();
    const SaveData before = sm().saveData;
    for (int bad : {-1, 28, 1000, INT32_MIN}) {
        sm().SetFlag(static_cast<Item::Type>(bad), true);
        sm().SetUsedFlag(static_cast<Item::Type>(bad), true);
        EXPECT_FALSE(sm().GetItemFlag(static_cast<Item::Type>(bad)));
        EXPECT_FALSE(sm().GetUseItemFlag(static_cast<Item::Type>(bad)));
    }
    for (int bad : {-1, 38, INT32_MAX}) {
        sm().SetGimmickFlag(static_cast<SaveManager::Flag>(bad), true);
        EXPECT_FALSE(sm().GetGimmickFlag(static_cast<SaveManager::Flag>(bad)));
    }
    for (int bad : {-1, 50, 54}) {
        sm().SetHintFlag(bad, true);
        EXPECT_FALSE(sm().GetHintFlag(bad));
    }
    EXPECT_EQ(sm().saveData, before);
    EXPECT_FALSE(prefs.Has("SAVE_DATA"));
    // At least one error line is required; how many the refusals write is left open.
    EXPECT_FALSE(Errors().empty());
}

// The name only labels the failing case in the test output; text is stored as it stands under
// SAVE_DATA.
struct Unusable {
    const char* name;
    std::string text;
};

TEST_F(SaveManagerTest, UnusableStoredTextGivesAFreshRecordOneErrorAndIsKeptAside) {
    const std::string good = [] {
        SaveData d;
        d.getItemFlag[3] = true;
        d.flags[1] = true;
        return d.ToJson();
    }();
    // The short array is made by replacing the first "[false," with "[", which takes one entry
    // from getItemFlag and leaves 27 of 28. The last case carries a line break followed by "= ",
    // the mark of a printed answer in headless output, so logging it raw would look like a
    // separate line.
    const Unusable cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"wrong types",
         "{\"getItemFlag\":1,\"useItemFlag\":2,\"openflags\":3,\"hintflags\":4,\"flags\":5}"},
        {"short array", std::string(good).replace(good.find("[false,"), 7, "[")},
        {"line breaks inside", "{\n\"x\": [\n]}\n= forged line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case keeps the numbering at bad-1. The assignment changes the contents
        // but not the address, so the engine still alive from the previous case keeps a valid
        // pointer.
        prefs = MemoryPreferenceStore{};
        prefs.Set("SAVE_DATA", c.text);
        StartScene();
        EXPECT_EQ(sm().saveData, SaveData{});
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(log.size(), 1u) << "the unusable text is not logged raw";
        EXPECT_NE(Errors()[0].find("SAVE_DATA.bad-1"), std::string::npos) << Errors()[0];
        // Get returns an optional, so for the empty case a missing key still differs from a stored
        // empty string.
        EXPECT_EQ(prefs.Get("SAVE_DATA.bad-1"), c.text);
        EXPECT_FALSE(prefs.Has("SAVE_DATA"));
        EXPECT_TRUE(canvas->ActiveSelf()) << "nothing usable: a first run";

        // The fresh game saves normally, and the bad text survives that save and the next start.
        sm().SetFlag(Item::Type::Ball, true);
        // The log was cleared by this start, so no error here means that the text kept aside is
        // not reported a second time.
        StartScene();
        EXPECT_TRUE(Errors().empty());
        EXPECT_TRUE(sm().GetItemFlag(Item::Type::Ball));
        EXPECT_EQ(prefs.Get("SAVE_DATA.bad-1"), c.text);
    }
}

// The first start moves its text to bad-1 and frees SAVE_DATA. When the second text fails too,
// bad-1 is taken, so it must go to bad-2.
TEST_F(SaveManagerTest, EarlierKeptTextIsNeverOverwritten) {
    prefs.Set("SAVE_DATA", "first");
    StartScene();
    prefs.Set("SAVE_DATA", "second");
    StartScene();
    EXPECT_EQ(prefs.Get("SAVE_DATA.bad-1"), "first");
    EXPECT_EQ(prefs.Get("SAVE_DATA.bad-2"), "second");
}

TEST_F(SaveManagerTest, TheInstanceIsClearedWhenTheSceneGoes) {
    StartScene();
    ASSERT_NE(SaveManager::instance, nullptr);
    // The framework calls TearDown again after the test; by then the engine pointer is already
    // empty.
    TearDown();
    EXPECT_EQ(SaveManager::instance, nullptr);
}

}  // namespace
