// The eight symbol dials: one table over all of them for solving and restoring (in the test
// process, every step seen in order), and their tap rules played by the game binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

struct DialRow {
    const char* panel;
    std::vector<int> target;  // by Mark value: the taps each button needs from blank
    Lines pictures;           // markSources by Mark value, Nothing's first
    Lines solving;            // what the opening tap is seen to do
    const char* unsolvedLook;
    const char* solvedLook;
};

const Lines kLengths = {"MarkBlank", "LengthShort", "LengthMedium", "LengthLong"};

// The opening tap of every dial: press sound, prize unlocked, log line, ClearedAction, the
// camera's click and return, own collider off (and the tent's two objects), then openBox.
Lines Opening(const Lines& tentSteps = {}) {
    Lines out = {"panel:click",   "item collider on", "log クリアしたよ",
                 "ClearedAction", "camera:click",     "own collider off"};
    out.insert(out.end(), tentSteps.begin(), tentSteps.end());
    out.insert(out.end(), {"depth 0", "panel:success"});
    return out;
}

const std::vector<DialRow>& Rows() {
    static const std::vector<DialRow> rows = {
        {"ChestBedRoomPanel",
         {2, 3, 1, 2, 1, 3},
         {"MarkBlank", "ColourBlue", "ColourGreen", "ColourRed"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
        {"ChestLodgePanel",
         {2, 1, 3, 2, 3},
         {"MarkBlank", "Digit1", "Digit2", "Digit3"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
        // The only dial whose restore invokes its ClearedAction.
        {"ClogBoxLodgePanel",
         {1, 3, 4, 2, 4},
         {"MarkBlank", "ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 1"},
        {"CoolerLodgePanel",
         {1, 2, 1, 3, 2},
         kLengths,
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
        {"DuraluminLodgePanel",
         {2, 1, 1, 1, 1, 2},
         {"MarkBlank", "ArrowLeft", "ArrowRight"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
        {"PostLodgePanel",
         {3, 1, 2, 3, 4},
         {"MarkBlank", "ColourOrange", "ColourRed", "ColourYellow", "ColourPurple"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
        {"TentPanel",
         {2, 3, 1, 1, 3, 2},
         kLengths,
         Opening({"tentDoor hidden", "tongCollision collider on"}),
         "own 1; item 1 0 1; tentDoor 1 - 1; tongCollision 1 0 1; open 0",
         "own 0; item 0 0 1; tentDoor 0 - 1; tongCollision 1 1 1; open 0"},
        {"WoodBoxLodgePanel",
         {2, 3, 2, 1, 3},
         {"MarkBlank", "ColourBlue", "ColourPink", "ColourBluePink"},
         Opening(),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0"},
    };
    return rows;
}

SymbolDialPanel& Dial(PuzzleRoom& room, const DialRow& row) {
    return static_cast<SymbolDialPanel&>(room.Panel(row.panel));
}

// Opens the dial's close-up and taps every button up to its target; the trace of the last tap.
Lines Solve(PuzzleRoom& room, const DialRow& row) {
    SymbolDialPanel& dial = Dial(room, row);
    dial.gameObject().GetComponent<ZoomCameraSetter>()->OnClickObj();
    const int last = static_cast<int>(row.target.size()) - 1;
    for (int i = 0; i <= last; ++i)
        for (int k = 0; k < row.target[static_cast<std::size_t>(i)]; ++k) {
            if (i == last && k == row.target.back() - 1) room.Watch(dial);
            dial.OnClickButton(i);
        }
    return room.Trace();
}

Lines ButtonPictures(SymbolDialPanel& dial) {
    Lines out;
    for (const Image* image : dial.buttons) out.push_back(image->sprite.name);
    return out;
}

TEST(SymbolDialsTable, TheTargetRowOpensTheLockWithTheStepsInOrder) {
    for (const DialRow& row : Rows()) {
        PuzzleRoom room;
        EXPECT_EQ(Solve(room, row), row.solving) << row.panel;
        // Each button shows the picture of its target symbol.
        Lines shown;
        for (int mark : row.target) shown.push_back(row.pictures[static_cast<std::size_t>(mark)]);
        EXPECT_EQ(ButtonPictures(Dial(room, row)), shown) << row.panel;
    }
}

TEST(SymbolDialsTable, RestoresAsThePrizesObtainedFlagSays) {
    for (const DialRow& row : Rows()) {
        PuzzleRoom room;
        const Lines blank(row.target.size(), "MarkBlank");
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.unsolvedLook) << row.panel << " fresh";

        // Opened but its prize left: closed again, every button blank.
        Solve(room, row);
        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.unsolvedLook) << row.panel << " prize left";
        EXPECT_EQ(ButtonPictures(Dial(room, row)), blank) << row.panel;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel;

        Solve(room, row);
        room.Panel(row.panel).item->GetComponent<PickupObj>()->OnClickObj();
        const SaveData saved = SaveManager::instance->saveData;
        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.solvedLook) << row.panel << " prize taken";
        EXPECT_EQ(ButtonPictures(Dial(room, row)), blank) << row.panel;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel;
        EXPECT_EQ(SaveManager::instance->saveData, saved) << row.panel << " restore writes nothing";
    }
}

ScriptResult Play(const std::string& script) {
    return RunScript("scene " + PuzzleRoom::FixturePath() + "\n" + script);
}

std::string Taps(const std::string& panel, const std::vector<int>& positions) {
    std::string out;
    for (int p : positions) out += "call " + panel + " OnClickButton " + std::to_string(p) + "\n";
    return out;
}

TEST(SymbolDialRules, AButtonRunsThroughItsOwnSymbolsAndWrapsToTheBlank) {
    for (const DialRow& row : Rows()) {
        // Max taps bring a button back to where it started, through every symbol in order.
        const std::string button = std::string("/Dial/") + row.panel + "/CloseUp/Buttons/Button0";
        std::string script;
        Lines expected;
        for (std::size_t k = 1; k <= row.pictures.size() + 1; ++k) {
            script += Taps(row.panel, {0}) + "print " + button + "\n";
            expected.push_back("= " + button + " active 0 collider 1 renderer 1 picture " +
                               row.pictures[k % row.pictures.size()]);
        }
        ScriptResult r = Play(script);
        EXPECT_EQ(r.status, 0) << row.panel << r.err;
        EXPECT_EQ(r.LinesStarting("= "), expected) << row.panel;
    }
}

TEST(SymbolDialRules, TheLockOpensOnTheTapThatSetsTheLastWrongButtonRight) {
    // The bedroom chest's twelve taps interleaved; the lock stays shut until the twelfth.
    const std::vector<int> first11 = {5, 0, 1, 3, 5, 1, 2, 0, 4, 3, 1};
    ScriptResult r =
        Play(Taps("ChestBedRoomPanel", first11) + "print /Dial/ChestBedRoomPanel\n" +
             "print sounds\n" + Taps("ChestBedRoomPanel", {5}) +
             "print /Dial/ChestBedRoomPanel\nprint /Dial/ChestBedRoomPanel/BitLodge\n" +
             "print sounds\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Lines a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 5u) << r.out;
    EXPECT_EQ(a[0], "= /Dial/ChestBedRoomPanel active 1 collider 1 renderer 1");
    std::string presses = "= sounds";
    for (int i = 0; i < 11; ++i) presses += " /Dial/ChestBedRoomPanel:click";
    EXPECT_EQ(a[1], presses);
    EXPECT_EQ(a[2], "= /Dial/ChestBedRoomPanel active 1 collider 0 renderer 1");
    EXPECT_EQ(a[3],
              "= /Dial/ChestBedRoomPanel/BitLodge active 1 collider 1 renderer 1 picture BitLodge");
    // Outside a close-up the camera has nothing to close and plays nothing.
    EXPECT_EQ(a[4], "= sounds /Dial/ChestBedRoomPanel:click /Dial/ChestBedRoomPanel:success");
    EXPECT_EQ(r.LinesStarting("log: クリアしたよ").size(), 1u);
}

// Every button counts, the first among them: the others all right leave the lock shut until
// the first is set right too.
TEST(SymbolDialRules, TheFirstButtonCountsAsMuchAsTheOthers) {
    const std::vector<int> allButTheFirst = {5, 1, 3, 5, 1, 2, 4, 3, 1, 5};
    ScriptResult r =
        Play(Taps("ChestBedRoomPanel", allButTheFirst) + "print /Dial/ChestBedRoomPanel\n" +
             Taps("ChestBedRoomPanel", {0, 0}) + "print /Dial/ChestBedRoomPanel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{"= /Dial/ChestBedRoomPanel active 1 collider 1 renderer 1",
                     "= /Dial/ChestBedRoomPanel active 1 collider 0 renderer 1"}));
    EXPECT_EQ(r.LinesStarting("log: クリアしたよ").size(), 1u);
}

TEST(SymbolDialRules, AButtonTurnedThroughAFullCycleAfterOpeningRunsTheSolveAgain) {
    // Not refused once open: four more taps leave the target and come back onto it.
    ScriptResult r = Play(Taps("ChestBedRoomPanel", {0, 0, 1, 1, 1, 2, 3, 3, 4, 5, 5, 5}) +
                          "call /Dial/ChestBedRoomPanel/Open SetActive 0\nprint sounds\n" +
                          Taps("ChestBedRoomPanel", {2, 2, 2}) +
                          "print /Dial/ChestBedRoomPanel/Open\n" + Taps("ChestBedRoomPanel", {2}) +
                          "print /Dial/ChestBedRoomPanel/Open\n" + "print sounds\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Lines a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 4u) << r.out;
    EXPECT_EQ(a[1], "= /Dial/ChestBedRoomPanel/Open active 0 collider - renderer 1");
    EXPECT_EQ(a[2], "= /Dial/ChestBedRoomPanel/Open active 1 collider - renderer 1");
    EXPECT_EQ(a[3],
              "= sounds /Dial/ChestBedRoomPanel:click /Dial/ChestBedRoomPanel:click "
              "/Dial/ChestBedRoomPanel:click /Dial/ChestBedRoomPanel:click "
              "/Dial/ChestBedRoomPanel:success");
    EXPECT_EQ(r.LinesStarting("log: クリアしたよ").size(), 2u);
}

TEST(SymbolDialPlay, ALockOpenedByTapsGivesItsPrizeAndStaysOpenOnceTheItemIsTaken) {
    std::string taps;
    const std::vector<int> target = {2, 3, 1, 1, 3, 2};
    for (std::size_t i = 0; i < target.size(); ++i)
        for (int k = 0; k < target[i]; ++k)
            taps += "tap /Dial/TentPanel/CloseUp/Buttons/Button" + std::to_string(i) + "\n";
    ScriptResult r =
        Play("tap /Dial/TentPanel\ntap /UI/Right\ntap /Dial/TentPanel\nprint camera\n" + taps +
             "print camera\nprint /Dial/TentPanel/Door\ntap /Dial/TentPanel/Tongs\n"
             "print /Dial/TentPanel/Tongs\ntap /Dial/TentPanel/SplittingAxe\n"
             "print slots\nrestart\ntap /UI/Right\ntap /Dial/TentPanel\n"
             "print /Dial/TentPanel/Door\nprint slots\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.LinesStarting("= "),
        (Lines{"= not tappable: not in view", "= camera depth 1 view 1", "= camera depth 0 view 1",
               "= /Dial/TentPanel/Door active 0 collider - renderer 1",
               "= /Dial/TentPanel/Tongs active 0 collider 1 renderer 1",
               "= slots SplittingAxe - - - - - selected none shown none",
               "= not tappable: collider disabled",
               "= /Dial/TentPanel/Door active 0 collider - renderer 1",
               "= slots SplittingAxe - - - - - selected none shown none"}));
}

}  // namespace
