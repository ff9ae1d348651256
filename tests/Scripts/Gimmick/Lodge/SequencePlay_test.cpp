// The sequence panels played by the game binary on the fixture scene: the press rules through
// `call` (as a button's binding calls), and the main paths through a player's taps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ItemsFixture.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

// The scene is loaded before the first line of the script. Tests that need progress to outlive one
// run pass a save directory in the options.
ScriptResult Play(const std::string& script, const ScriptOptions& options = {}) {
    return RunScript("scene " + PuzzleRoom::FixturePath() + "\n" + script, options);
}

// The answers and the log lines other than the saved records, in order.
Lines Seen(const ScriptResult& r) {
    // A saved record is logged as "log: {" and so on; rfind from position 0 matches only at the
    // start of a line, so a logged press such as "log: 0" is kept.
    Lines out;
    for (const std::string& line : r.Lines())
        if (line.rfind("log: {", 0) != 0) out.push_back(line);
    return out;
}

// Presses of a panel by `call`, one line each.
std::string Presses(const std::string& panel, const std::vector<int>& values) {
    // The call goes straight to the panel without a tap, so neither the view nor an open close-up
    // matters to these scripts.
    std::string out;
    for (int v : values)
        out += "call " + panel + " OnContinuosInputButton " + std::to_string(v) + "\n";
    return out;
}

// A press that is taken is logged whether it is right or wrong, so the expected log repeats the
// pressed values one for one.
Lines Logged(const std::vector<int>& values) {
    Lines out;
    for (int v : values) out.push_back("log: " + std::to_string(v));
    return out;
}

// Joins the pieces in the order given, which lets a row mix logged presses with single answer
// lines.
Lines Cat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One script and the complete output expected of it, saved records aside; the name appears only in
// failure messages.
struct RuleRow {
    const char* name;
    std::string script;
    Lines seen;
};

// A wrong press empties the attempt, then counts as the first value of a new one if it equals the
// answer's first value; no longer tail is kept. The bath's answer is 1 1 0 2 2 0: a third 1 leaves
// an attempt of just one 1, so a following 0 is wrong, while a fourth 1 makes two again and 0 2 2
// 0 solves it. The hut door's 1 2 0 2 1 0 fails at the sixth press, a 2, which empties the attempt
// although a 1 came just before.
TEST(SequencePanelRules, AWrongPressRestartsTheAttemptFromTheAnswersFirstValueOnly) {
    // Logged once per solve, so a row whose expected lines lack it states that the panel stayed
    // shut. In the controller's row the lone 3 would complete 1 2 2 0 0 3 had the five earlier
    // presses been kept; the line comes only after the full answer is entered again.
    const std::string kClear = "log: クリア";
    const RuleRow rows[] = {
        {"the second One breaks the first attempt and begins the next",
         Presses("DoorBathLodgePanel", {0, 2, 0, 2, 1, 2, 1, 0}) +
             "print /Seq/DoorBathLodgePanel\n",
         Cat({Logged({0, 2, 0, 2, 1, 2, 1, 0}),
              {kClear, "= /Seq/DoorBathLodgePanel active 1 collider 0 renderer 1"}})},
        {"after a third Eight the new attempt holds one Eight, so Six is wrong",
         Presses("BathLodgePanel", {1, 1, 1, 0, 2, 2, 0}) + "print /Seq/BathLodgePanel\n",
         Cat({Logged({1, 1, 1, 0, 2, 2, 0}),
              {"= /Seq/BathLodgePanel active 1 collider 1 renderer 1"}})},
        {"four Eights then the rest solve the bath",
         Presses("BathLodgePanel", {1, 1, 1, 1, 0, 2, 2, 0}),
         Cat({Logged({1, 1, 1, 1, 0, 2, 2, 0}), {kClear}})},
        {"Black, Green, Yellow, Green and then the full answer leave the hut door shut",
         Presses("HutDoorPanel", {1, 2, 0, 2, 1, 2, 0, 2, 1, 0}) + "print /Seq/HutDoorPanel\n",
         Cat({Logged({1, 2, 0, 2, 1, 2, 0, 2, 1, 0}),
              {"= /Seq/HutDoorPanel active 1 collider 1 renderer 1"}})},
        {"a value that is none of the panel's is a wrong press",
         Presses("DoorBathLodgePanel", {0, 2, 1, 2, 1, 7, 0, 2, 1, 2, 1, 0}),
         Cat({Logged({0, 2, 1, 2, 1, 7, 0, 2, 1, 2, 1, 0}), {kClear}})},
        {"presses after solving are ignored without a sound or a log line",
         Presses("SideboardLodgePanel", {2, 1, 0, 0, 1, 2}) + "print sounds\n" +
             Presses("SideboardLodgePanel", {2, 1, 0}) + "print sounds\n",
         Cat({Logged({2, 1, 0, 0, 1, 2}),
              {kClear,
               "= sounds /Seq/SideboardLodgePanel:click /Seq/SideboardLodgePanel:click "
               "/Seq/SideboardLodgePanel:click /Seq/SideboardLodgePanel:click "
               "/Seq/SideboardLodgePanel:click /Seq/SideboardLodgePanel:click "
               "/Seq/SideboardLodgePanel:success",
               "= sounds"}})},
        {"the controller takes nothing before the TV remote is used, and its attempt stays empty",
         Presses("ControllerPanel", {1, 2, 2, 0, 0}) + "print sounds\n" +
             "call SaveManager SetUsedFlag TVRemoteLodge\n" + Presses("ControllerPanel", {3}) +
             Presses("ControllerPanel", {1, 2, 2, 0, 0, 3}),
         Cat({{"= sounds"}, Logged({3, 1, 2, 2, 0, 0, 3}), {kClear}})},
        {"the guitar is silent on a press and plays its success sound",
         Presses("GuitarPanel", {3, 2, 5, 0}) + "print sounds\n" + Presses("GuitarPanel", {1}) +
             "print sounds\n",
         Cat({Logged({3, 2, 5, 0}),
              {"= sounds"},
              Logged({1}),
              {kClear, "= sounds /Seq/GuitarPanel:success"}})},
    };
    for (const RuleRow& row : rows) {
        // Each row has a run of its own, so no row depends on the progress or sounds of another.
        ScriptResult r = Play(row.script);
        EXPECT_EQ(r.status, 0) << row.name << "\n" << r.err;
        // The whole list is compared, so an extra log line, such as a press logged after solving,
        // fails as surely as a missing one.
        EXPECT_EQ(Seen(r), row.seen) << row.name;
    }
}

// Taps on the buttons of a panel's close-up, by their names.
std::string TapButtons(const std::string& panel, const Lines& buttons) {
    // The names resolve to the buttons of the panel's own close-up, so the scripts tap the panel
    // first to open it. A value pressed twice in a row needs its button named twice.
    std::string out;
    for (const std::string& b : buttons)
        out += "tap /Seq/" + panel + "/CloseUp/Buttons/" + b + "\n";
    return out;
}

TEST(SequencePanelPlay, APrizePanelIsSolvedByTapsAndStaysSolvedOnceItsPrizeIsTaken) {
    // Both runs are given this directory, which is how the second one finds the progress saved by
    // the first.
    const std::string dir = MakeTempDir();
    ScriptResult r = Play("tap /Seq/SideboardLodgePanel\nprint camera\n" +
                              TapButtons("SideboardLodgePanel",
                                         {"Long", "Middle", "Short", "Short", "Middle", "Long"}) +
                              "print camera\ntap /Seq/SideboardLodgePanel\n"
                              "tap /Seq/SideboardLodgePanel/Knife\nprint slots\nprint save\n",
                          {dir});
    ASSERT_EQ(r.status, 0) << r.err;
    Lines a = r.LinesStarting("= ");
    // Five answers are due: two cameras, one refused tap, the slots and the save. Taps that
    // succeed print nothing, and the count is asserted before the list is indexed.
    ASSERT_EQ(a.size(), 5u) << r.out;
    EXPECT_EQ(a[0], "= camera depth 1 view 0");
    // Depth goes back from 1 to 0 without a tap to leave, because solving closes the close-up.
    EXPECT_EQ(a[1], "= camera depth 0 view 0");
    EXPECT_EQ(a[2], "= not tappable: collider disabled");
    EXPECT_EQ(a[3], "= slots Knife - - - - - selected none shown none");
    EXPECT_EQ(SavedTrue(a[4], "getItemFlag"), std::vector<int>{11});
    // No gimmick flag is set for this panel: its solved state rests on the prize's obtained flag
    // alone, checked just above.
    EXPECT_EQ(SavedTrue(a[4], "openflags"), std::vector<int>{});

    // Nothing is pressed in this run, so the disabled collider and the filled slot can come only
    // from the saved progress.
    ScriptResult again = RunScript("scene " + PuzzleRoom::FixturePath() +
                                       "\nprint /Seq/SideboardLodgePanel\nprint slots\n"
                                       "tap /Seq/SideboardLodgePanel\n",
                                   {dir});
    EXPECT_EQ(again.LinesStarting("= "),
              (Lines{"= /Seq/SideboardLodgePanel active 1 collider 0 renderer 1",
                     "= slots Knife - - - - - selected none shown none",
                     "= not tappable: collider disabled"}));
}

TEST(SequencePanelPlay, APrizeLeftBehindLocksAgainAtTheNextStart) {
    // The prize is unlocked but not taken before the restart, so there is no obtained flag to
    // restore from. Afterwards its collider is off again and the tap on it is refused, while the
    // panel accepts a tap and opens its close-up at depth 1.
    ScriptResult r =
        Play("tap /Seq/BoardLodgePanel\n" +
             TapButtons("BoardLodgePanel", {"Big", "Small", "Normal", "Small", "Normal", "Big"}) +
             "print /Seq/BoardLodgePanel/iPhone\nrestart\n"
             "print /Seq/BoardLodgePanel\nprint /Seq/BoardLodgePanel/iPhone\n"
             "tap /Seq/BoardLodgePanel/iPhone\ntap /Seq/BoardLodgePanel\nprint camera\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{"= /Seq/BoardLodgePanel/iPhone active 1 collider 1 renderer 1 picture iPhone",
                     "= /Seq/BoardLodgePanel active 1 collider 1 renderer 1",
                     "= /Seq/BoardLodgePanel/iPhone active 1 collider 0 renderer 1 picture iPhone",
                     "= not tappable: collider disabled", "= camera depth 1 view 0"}));
}

TEST(SequencePanelPlay, AFlaggedPanelSavesItsCheckpointThenItsFlagAndOpensAgainAtRestart) {
    ScriptResult r =
        Play("tap /Seq/HutDoorPanel\n" +
             TapButtons("HutDoorPanel", {"Black", "Green", "Yellow", "Green", "Black", "Yellow"}) +
             "print save\nrestart\nprint /Seq/HutDoorPanel\n"
             "print /Seq/HutDoorPanel/Open\nprint /Seq/HutDoorPanel/Doorway\n"
             "tap /Seq/HutDoorPanel/Doorway\nprint /Seq/HutDoorPanel/Doorway\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Lines a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 5u) << r.out;
    // Index 15 is the hint that the solve records and 35 the open flag that keeps this panel
    // solved without any prize being taken.
    EXPECT_EQ(SavedTrue(a[0], "hintflags"), std::vector<int>{15});
    EXPECT_EQ(SavedTrue(a[0], "openflags"), std::vector<int>{35});
    // From here on the answers come after the restart: the panel stays untappable, its open
    // picture is shown and the doorway can be tapped, which then hides it.
    EXPECT_EQ(a[1], "= /Seq/HutDoorPanel active 1 collider 0 renderer 1");
    EXPECT_EQ(a[2], "= /Seq/HutDoorPanel/Open active 1 collider - renderer 1");
    EXPECT_EQ(a[3], "= /Seq/HutDoorPanel/Doorway active 1 collider 1 renderer 1");
    EXPECT_EQ(a[4], "= /Seq/HutDoorPanel/Doorway active 0 collider 1 renderer 1");
    // The checkpoint is saved before the flag: the first record of the solve has the hint only.
    Lines records;
    // Dropping the five characters of "log: " leaves the record from its brace on; the "= " put in
    // front gives it the form of a print save answer, which SavedTrue is also given above.
    for (const std::string& line : r.Lines())
        if (line.rfind("log: {", 0) == 0) records.push_back("= " + line.substr(5));
    // At least two, since both the checkpoint and the flag write a record and the next checks
    // index them.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(SavedTrue(records[0], "hintflags"), std::vector<int>{15});
    EXPECT_EQ(SavedTrue(records[0], "openflags"), std::vector<int>{});
    EXPECT_EQ(SavedTrue(records[1], "openflags"), std::vector<int>{35});
}

TEST(SequencePanelPlay, TheGuitarsStringsSoundTheirNotesAndTheSolveTakesThemOff) {
    // String n presses the value n - 1, so 4, 3, 6, 1 and then 2 enter the guitar's answer 3 2 5 0
    // 1. Each print of the sounds lists only those since the print before, which sets the solving
    // note apart from the first four.
    ScriptResult r = Play("tap /Seq/GuitarPanel\nprint sounds\n" +
                          TapButtons("GuitarPanel", {"String4", "String3", "String6", "String1"}) +
                          "print sounds\n" + TapButtons("GuitarPanel", {"String2"}) +
                          "print sounds\nprint /Seq/GuitarPanel/Strings\n"
                          "tap /Seq/GuitarPanel/TalismanSquareRight\nprint slots\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The notes come from the buttons themselves and not from the panel, so their sounds carry the
    // button's path; the click of the closing camera is listed under the UI.
    const std::string strings = "/Seq/GuitarPanel/CloseUp/Buttons/";
    EXPECT_EQ(
        r.LinesStarting("= "),
        (Lines{"= sounds",
               "= sounds " + strings + "String4:guitarStringHigh " + strings +
                   "String3:guitarString " + strings + "String6:guitarStringHigh " + strings +
                   "String1:guitarString",
               "= sounds " + strings + "String2:guitarString /UI:click /Seq/GuitarPanel:success",
               "= /Seq/GuitarPanel/Strings active 0 collider - renderer 1",
               "= slots TalismanSquareRight - - - - - selected none shown none"}));
}

}  // namespace
