// The thirteen sequence panels: one table over all of them for solving and restoring (played in
// the test process, so every step can be seen in order), and the press rules played by the
// game binary on the fixture scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Gimmick/Lodge/SequencePanel.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

// One member: its answer by value, what the solving press is seen to do (after the press's own
// log line and sound), and its look at a fresh start and once restored as solved.
struct SequenceRow {
    const char* panel;
    std::vector<int> answer;
    Lines solving;
    const char* unsolvedLook;
    const char* solvedLook;
    bool flagged;  // solved state is a gimmick flag, not the prize's obtained flag
};

// The press that opens the camera's close-up of the panel, as its tap would.
void OpenCloseUp(PuzzlePanel& panel) {
    panel.gameObject().GetComponent<ZoomCameraSetter>()->OnClickObj();
}

void Press(PuzzlePanel& panel, int value) {
    static_cast<SequencePanel&>(panel).OnContinuosInputButton(value);
}

void PressAll(PuzzlePanel& panel, const std::vector<int>& values) {
    for (int v : values) Press(panel, v);
}

// Opening: the solve steps every member but the guitar starts with, up to the success sound.
Lines Opening(int lastValue) {
    return {"log " + std::to_string(lastValue),
            "panel:click",
            "ClearedAction",
            "own collider off",
            "camera:click",
            "depth 0",
            "log クリア",
            "panel:success"};
}

Lines Then(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<SequenceRow>& Rows() {
    static const std::vector<SequenceRow> rows = {
        {"BathLodgePanel",
         {1, 1, 0, 2, 2, 0},
         Then(Opening(0), {"item collider on", "item renderer on", "water shown"}),
         "own 1; item 1 0 0; water 0 - 1; open 0",
         "own 0; item 0 1 1; water 1 - 1; open 1",
         false},
        {"BoardLodgePanel",
         {2, 0, 1, 0, 1, 2},
         Then(Opening(2), {"item collider on"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0",
         false},
        {"ClosetLodgePanel",
         {1, 1, 2, 0, 0, 2},
         Then(Opening(2), {"item shown"}),
         "own 1; item 0 - 1; open 0",
         "own 0; item 1 - 1; open 0",
         false},
        {"ControllerPanel",
         {1, 2, 2, 0, 0, 3},
         Then(Opening(3), {"item shown", "hint 25", "flag ControllerGimmick"}),
         "own 1; item 0 1 1; open 0",
         "own 0; item 1 1 1; open 0",
         true},
        {"DoorBathLodgePanel",
         {0, 2, 1, 2, 1, 0},
         Then(Opening(0), {"item collider on", "hint 31", "flag DoorBathLodgeGimmick"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        {"DoorCampPanel",
         {0, 2, 1, 2, 1, 0},
         Then(Opening(0), {"item collider on", "hint 16", "flag DoorCampGimmick"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        // Silent presses, and the prize unlocked before the log line.
        {"GuitarPanel",
         {3, 2, 5, 0, 1},
         {"log 1", "ClearedAction", "own collider off", "camera:click", "item collider on",
          "depth 0", "log クリア", "panel:success", "strings hidden"},
         "own 1; item 1 0 1; strings 1 - 1; open 0",
         "own 0; item 0 0 1; strings 0 - 1; open 0",
         false},
        {"HutDoorPanel",
         {1, 2, 0, 2, 1, 0},
         Then(Opening(0), {"item collider on", "hint 15", "flag HutDoorGimmick"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        {"KitchenBoardPanel",
         {3, 2, 1, 5, 0, 4},
         Then(Opening(4), {"hint 32", "flag KitchenBoardGimmick"}),
         "own 1; open 0",
         "own 0; open 1",
         true},
        {"LodgeDoorPanel",
         {2, 1, 0, 0, 2, 1},
         Then(Opening(1), {"item collider on", "hint 21", "flag LodgeDoorGimmick"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1",
         true},
        {"RefriLodgePanel",
         {3, 2, 4, 1, 0},
         Then(Opening(0), {"hint 38", "flag RefriLodgeGimmick"}),
         "own 1; open 0",
         "own 0; open 1",
         true},
        {"SideboardLodgePanel",
         {2, 1, 0, 0, 1, 2},
         Then(Opening(2), {"item collider on"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0",
         false},
        {"SideboardSofaPanel",
         {1, 0, 2, 1, 2, 0},
         Then(Opening(0), {"item collider on"}),
         "own 1; item 1 0 1; open 0",
         "own 0; item 0 0 1; open 0",
         false},
    };
    return rows;
}

// The controller takes presses only once the TV remote has been used.
void Prepare(PuzzleRoom& room, const std::string& panel) {
    (void)room;
    if (panel == "ControllerPanel")
        SaveManager::instance->SetUsedFlag(Item::Type::TVRemoteLodge, true);
}

// Solves the panel from inside its close-up; the trace of the last press.
Lines Solve(PuzzleRoom& room, const SequenceRow& row) {
    PuzzlePanel& panel = room.Panel(row.panel);
    Prepare(room, row.panel);
    OpenCloseUp(panel);
    std::vector<int> head(row.answer.begin(), row.answer.end() - 1);
    PressAll(panel, head);
    room.Watch(panel);
    Press(panel, row.answer.back());
    return room.Trace();
}

TEST(SequencePanelsTable, TheFullAnswerSolvesOnceWithTheStepsInTheMembersOrder) {
    for (const SequenceRow& row : Rows()) {
        PuzzleRoom room;
        EXPECT_EQ(Solve(room, row), row.solving) << row.panel;
        // Solved in this scene: a further press is neither logged nor played, and the solve
        // steps do not run again.
        PuzzlePanel& panel = room.Panel(row.panel);
        for (int v : row.answer) Press(panel, v);
        EXPECT_EQ(room.Trace(), row.solving) << row.panel << " after solving";
    }
}

TEST(SequencePanelsTable, RestoresAsTheProgressRecordSays) {
    for (const SequenceRow& row : Rows()) {
        PuzzleRoom room;
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.unsolvedLook) << row.panel << " fresh";

        Solve(room, row);
        const SaveData saved = SaveManager::instance->saveData;
        room.Restart();
        PuzzlePanel& after = room.Panel(row.panel);
        // A flagged panel is solved for good; a prize-tested one left with its prize in place
        // is closed again.
        EXPECT_EQ(room.Look(after), row.flagged ? row.solvedLook : row.unsolvedLook)
            << row.panel << " solved, prize left";
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel << " restores in silence";
        EXPECT_EQ(SaveManager::instance->saveData, saved) << row.panel << " restore writes nothing";
        if (row.flagged) continue;

        Solve(room, row);
        GameObject* prize = room.Panel(row.panel).item;
        auto* pickup = prize->GetComponentInChildren<PickupObj>();
        ASSERT_NE(pickup, nullptr) << row.panel;
        pickup->OnClickObj();
        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.solvedLook) << row.panel << " prize taken";
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel << " restores in silence";
    }
}

}  // namespace
