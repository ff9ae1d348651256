/*
 * Opens the bathroom door after a fixed run of six button presses. Describe binds the press
 * operation, and the constructor hands SequencePanel the answer with the solve and restore tables.
 * Solving saves DoorBathLodgeGimmick, and that flag selects the solved state at restore.
 */
#include "Scripts/Gimmick/Lodge/DoorBathLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = DoorBathLodgePanel;

// One, Three, Two, Three, Two, One, which the buttons send as 0, 2, 1, 2, 1, 0.
constexpr std::int32_t kAnswer[] = {P::One, P::Three, P::Two, P::Three, P::Two, P::One};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 ColliderOn(Prize),
                                 Checkpoint(H::HintDoorTVLodge),
                                 Flag(F::DoorBathLodgeGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
// The flag tested here must be the one kSolve sets, or a solved door would come back locked.
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByFlag(F::DoorBathLodgeGimmick), kRestoreSolved}, kAnswer};
}  // namespace

void DoorBathLodgePanel::Describe(ClassBuilder<DoorBathLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(DoorBathLodgePanel)

DoorBathLodgePanel::DoorBathLodgePanel() : SequencePanel(kRules) {}
