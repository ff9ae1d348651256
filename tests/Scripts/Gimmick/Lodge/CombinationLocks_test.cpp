// The six combination locks and their wheels: one table over all the locks for solving and
// restoring (in the test process, every step seen in order, the wheels turned through their
// own tap bindings), the wheels' rules, and a lock played by the game binary.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Gimmick/Lodge/DoorBedLodgeStrings.h"
#include "Scripts/Gimmick/Lodge/NumberWheel.h"
#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"
#include "Scripts/Gimmick/Lodge/RotatingButton.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

struct LockRow {
    std::string panel;
    std::vector<int> taps;  // taps each wheel needs from a fresh start to stand on its answer
    Lines solving;          // what the opening tap is seen to do, after the wheel's own sound
    std::string unsolvedLook;
    std::string solvedLook;
    bool flagged;
};

// The box lock names its five knobs again (shampoo1 to shampoo5); they stay as they are.
const std::string kKnobs =
    "shampoo1 1 1 1; shampoo2 1 1 1; shampoo3 1 1 1; shampoo4 1 1 1; shampoo5 1 1 1";

const std::vector<LockRow>& Rows() {
    static const std::vector<LockRow> rows = {
        {"CupboardLeftLogePanel",
         {4, 3, 5},
         {"ClearedAction", "panel:success", "camera:click", "own collider off", "item collider on",
          "depth 0"},
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0",
         false},
        {"DoorLodgePanel",
         {5, 2, 8, 4, 6, 3},
         {"ClearedAction", "panel:success", "camera:click", "own collider off", "item collider on",
          "depth 0", "hint 14", "flag DoorLodgeGimmick"},
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        {"FireplacePanel",
         {3, 7, 6, 5},
         {"ClearedAction", "panel:success", "camera:click", "own collider off", "item collider on",
          "depth 0", "hint 26", "flag FirePlaceGimmick"},
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        // P, U, R and E are the 4th, 7th, 5th and 1st letter after the wheel's start.
        {"DoorBedLodgePanel",
         {4, 7, 5, 1},
         {"item collider on", "ClearedAction", "panel:success", "camera:click", "own collider off",
          "depth 0", "hint 9", "flag DoorBedLodgeGImmick"},
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        {"BoxLodgePanel",
         {2, 5, 4, 1, 2},
         {"panel:success", "item shown", "ClearedAction", "camera:click", "own collider off",
          "depth 0"},
         "own 1; item 0 - 1; " + kKnobs + "; open 0",
         "own 0; item 1 - 1; " + kKnobs + "; open 0",
         false},
        {"SmallBoxLodgePanel",
         {2, 3, 0, 3, 1},
         {"panel:success", "item collider on", "ClearedAction", "camera:click", "own collider off",
          "depth 0"},
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0",
         false},
    };
    return rows;
}

std::string WheelPath(const LockRow& row, std::size_t i) {
    return "/Lock/" + row.panel + "/CloseUp/Buttons/Wheel" + std::to_string(i);
}

// A tap on a wheel: its own bindings (the wheel's turn, then the lock's test).
void Turn(PuzzleRoom& room, const std::string& wheel) {
    room.Object(wheel).GetComponent<Clickable>()->onClick.Invoke();
}

// Opens the lock's close-up and turns every wheel onto its answer; the trace of the last tap
// after the wheel's own click.
Lines Solve(PuzzleRoom& room, const LockRow& row) {
    PuzzlePanel& lock = room.Panel(row.panel);
    lock.gameObject().GetComponent<ZoomCameraSetter>()->OnClickObj();
    for (std::size_t i = 0; i < row.taps.size(); ++i)
        for (int k = 0; k < row.taps[i]; ++k) {
            if (i + 1 == row.taps.size() && k + 1 == row.taps[i]) room.Watch(lock);
            Turn(room, WheelPath(row, i));
        }
    Lines trace = room.Trace();
    const std::string click = WheelPath(row, row.taps.size() - 1) + ":click";
    if (trace.empty() || trace.front() != click) return trace;
    return Lines(trace.begin() + 1, trace.end());
}

// What the wheels hold: digits, chosen letters (- for none) or button positions.
std::string Wheels(PuzzleRoom& room, const LockRow& row) {
    std::string out;
    for (std::size_t i = 0; i < row.taps.size(); ++i) {
        GameObject& wheel = room.Object(WheelPath(row, i));
        if (auto* n = wheel.GetComponent<NumberWheel>()) out += std::to_string(n->number);
        if (auto* l = wheel.GetComponent<DoorBedLodgeStrings>())
            out += l->textanswer ? *l->textanswer : "-";
        if (auto* r = wheel.GetComponent<RotatingButton>()) out += std::to_string(r->nowkettles);
    }
    return out;
}

TEST(CombinationLocksTable, TheAnswerOpensTheLockWithTheStepsInTheLocksOrder) {
    for (const LockRow& row : Rows()) {
        PuzzleRoom room;
        EXPECT_EQ(Solve(room, row), row.solving) << row.panel;
    }
}

TEST(CombinationLocksTable, RestoresTheLockButNeverTheWheels) {
    for (const LockRow& row : Rows()) {
        PuzzleRoom room;
        const std::string freshWheels = Wheels(room, row);
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.unsolvedLook) << row.panel << " fresh";

        Solve(room, row);
        const SaveData saved = SaveManager::instance->saveData;
        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.flagged ? row.solvedLook : row.unsolvedLook)
            << row.panel << " solved, prize left";
        EXPECT_EQ(Wheels(room, row), freshWheels) << row.panel;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel;
        EXPECT_EQ(SaveManager::instance->saveData, saved) << row.panel << " restore writes nothing";
        if (row.flagged) continue;

        Solve(room, row);
        room.Panel(row.panel).item->GetComponentInChildren<PickupObj>()->OnClickObj();
        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.solvedLook) << row.panel << " prize taken";
        EXPECT_EQ(Wheels(room, row), freshWheels) << row.panel;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel;
    }
}

// The rotating buttons' objects after each tap: turned by one step about their own up axis,
// back at the start after a full turn.
TEST(RotatingButtons, AFullTurnBringsTheObjectAndTheCounterBack) {
    struct Case {
        const char* wheel;
        float step;
        int positions;
    };
    const Case cases[] = {{"/Lock/BoxLodgePanel/CloseUp/Buttons/Wheel0", 45.0f, 8},
                          {"/Lock/SmallBoxLodgePanel/CloseUp/Buttons/Wheel0", -90.0f, 4}};
    for (const Case& k : cases) {
        PuzzleRoom room;
        GameObject& wheel = room.Object(k.wheel);
        auto& button = *wheel.GetComponent<RotatingButton>();
        const glm::quat start = button.shampoos->transform().localRotation();
        for (int tap = 1; tap <= k.positions; ++tap) {
            Turn(room, k.wheel);
            const glm::quat expected =
                start * glm::angleAxis(glm::radians(k.step * tap), glm::vec3(0, 1, 0));
            const glm::quat now = button.shampoos->transform().localRotation();
            EXPECT_NEAR(std::abs(glm::dot(now, expected)), 1.0f, 1e-4f)
                << k.wheel << " tap " << tap;
            EXPECT_EQ(button.nowkettles, tap % k.positions) << k.wheel << " tap " << tap;
        }
        EXPECT_NEAR(std::abs(glm::dot(button.shampoos->transform().localRotation(), start)), 1.0f,
                    1e-4f)
            << k.wheel;
    }
}

ScriptResult Play(const std::string& script) {
    return RunScript("scene " + PuzzleRoom::FixturePath() + "\n" + script);
}

// Taps on a wheel of a lock by its own bindings, then the wheel's label.
std::string TurnAndShow(const std::string& lock, int wheel, int taps) {
    const std::string path = "/Lock/" + lock + "/CloseUp/Buttons/Wheel" + std::to_string(wheel);
    std::string out;
    for (int k = 0; k < taps; ++k) out += "call " + path + " OnClick\n";
    return out + "print " + path + "/Label\n";
}

std::string Label(const std::string& lock, int wheel, const std::string& text) {
    return "= /Lock/" + lock + "/CloseUp/Buttons/Wheel" + std::to_string(wheel) +
           "/Label active 0 collider - renderer 1 text \"" + text + "\"";
}

TEST(LockWheelRules, ADigitWheelGoesFromNineToZeroAndRoundInTenTaps) {
    for (const char* lock : {"CupboardLeftLogePanel", "DoorLodgePanel", "FireplacePanel"}) {
        std::string script;
        Lines expected;
        for (int tap = 1; tap <= 10; ++tap) {
            script += TurnAndShow(lock, 0, 1);
            expected.push_back(Label(lock, 0, std::to_string(tap % 10)));
        }
        ScriptResult r = Play(script);
        EXPECT_EQ(r.status, 0) << lock << r.err;
        EXPECT_EQ(r.LinesStarting("= "), expected) << lock;
    }
}

std::string Letters(int wheel, int taps) {
    const std::string path =
        "/Lock/DoorBedLodgePanel/CloseUp/Buttons/Wheel" + std::to_string(wheel);
    std::string out;
    for (int k = 0; k < taps; ++k)
        out += "call " + path + " ChangeText " + std::to_string(wheel) +
               "\ncall DoorBedLodgePanel OnClickButton\n";
    return out;
}

TEST(LockWheelRules, ALetterWheelShowsEAfterOneTapAndAAfterEight) {
    ScriptResult r =
        Play(Letters(1, 1) + "print /Lock/DoorBedLodgePanel/CloseUp/Buttons/Wheel1/Label\n" +
             Letters(1, 7) + "print /Lock/DoorBedLodgePanel/CloseUp/Buttons/Wheel1/Label\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{Label("DoorBedLodgePanel", 1, "E"), Label("DoorBedLodgePanel", 1, "A")}));
}

TEST(LockWheelRules, LabelsShowingTheAnswerOpenNothingUntilEveryWheelIsTurnedOntoIt) {
    // The fixture's labels read P, U, R, E before any tap.
    ScriptResult r = Play(
        "print /Lock/DoorBedLodgePanel/CloseUp/Buttons/Wheel0/Label\n"
        "call DoorBedLodgePanel OnClickButton\n" +
        Letters(1, 7) + Letters(2, 5) + Letters(3, 1) + "print /Lock/DoorBedLodgePanel\n" +
        Letters(0, 3) + "print /Lock/DoorBedLodgePanel\n" + Letters(0, 1) +
        "print /Lock/DoorBedLodgePanel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{Label("DoorBedLodgePanel", 0, "P"),
                     "= /Lock/DoorBedLodgePanel active 1 collider 1 renderer 1",
                     "= /Lock/DoorBedLodgePanel active 1 collider 1 renderer 1",
                     "= /Lock/DoorBedLodgePanel active 1 collider 0 renderer 1"}));
}

TEST(LockWheelRules, AWheelTurnedRoundOntoTheAnswerAgainOpensTheLockAgain) {
    // Not refused once open: ten more turns of one wheel (which no player can reach, as the
    // close-up no longer opens) bring the answer back, and every solve step runs again; the
    // camera, with no close-up open, stays silent.
    std::string open = "tap /UI/Left\ntap /Lock/FireplacePanel\n";
    const int digits[] = {3, 7, 6, 5};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < digits[i]; ++k)
            open += "tap /Lock/FireplacePanel/CloseUp/Buttons/Wheel" + std::to_string(i) + "\n";
    std::string round;
    for (int k = 0; k < 10; ++k)
        round +=
            "call /Lock/FireplacePanel/CloseUp/Buttons/Wheel3 OnClick\ncall FireplacePanel "
            "OnClickButton\n";
    ScriptResult r = Play(open + "call /Lock/FireplacePanel/Open SetActive 0\nprint sounds\n" +
                          round + "print /Lock/FireplacePanel/Open\nprint sounds\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Lines a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 3u) << r.out;
    EXPECT_EQ(a[1], "= /Lock/FireplacePanel/Open active 1 collider - renderer 1");
    std::string sounds = "= sounds";
    for (int k = 0; k < 10; ++k) sounds += " /Lock/FireplacePanel/CloseUp/Buttons/Wheel3:click";
    EXPECT_EQ(a[2], sounds + " /Lock/FireplacePanel:success");
    // The hint and the flag are saved a second time, with the same values.
    Lines records;
    for (const std::string& line : r.Lines())
        if (line.rfind("log: {", 0) == 0) records.push_back(line);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], records[1]);
    EXPECT_EQ(records[3], records[1]);
}

TEST(CombinationLockPlay, ALockTurnedByTapsGivesItsPrize) {
    std::string taps;
    const int digits[] = {4, 3, 5};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < digits[i]; ++k)
            taps +=
                "tap /Lock/CupboardLeftLogePanel/CloseUp/Buttons/Wheel" + std::to_string(i) + "\n";
    ScriptResult r =
        Play("tap /UI/Left\nprint camera\ntap /Lock/CupboardLeftLogePanel\n" + taps +
             "print camera\nprint /Lock/CupboardLeftLogePanel/CloseUp/Buttons/Wheel2/Label\n"
             "tap /Lock/CupboardLeftLogePanel/DriverLodge\nprint slots\nrestart\n"
             "tap /UI/Left\ntap /Lock/CupboardLeftLogePanel\nprint slots\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{"= camera depth 0 view 2", "= camera depth 0 view 2",
                     Label("CupboardLeftLogePanel", 2, "5"),
                     "= slots DriverLodge - - - - - selected none shown none",
                     "= not tappable: collider disabled",
                     "= slots DriverLodge - - - - - selected none shown none"}));
}

}  // namespace
