/*
 * Opens the sofa-side door when its number wheels show the answer. The constructor gives
 * NumberLockPanel the answer and the step tables. A solve saves DoorLodgeGimmick, which
 * SolvedByFlag reads at restore.
 */
#include "Scripts/Gimmick/Lodge/DoorLodgePanel.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;

// One number for each of the six wheels, so a change in the wheel count needs a change here.
constexpr std::int32_t kAnswer[] = {5, 2, 8, 4, 6, 3};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 PlaySuccess,
                                 Back,
                                 ColliderOn(Prize),
                                 ColliderOff(Own),
                                 Checkpoint(H::HintDoorSofaLodge),
                                 Flag(F::DoorLodgeGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByFlag(F::DoorLodgeGimmick), kRestoreSolved};
}  // namespace

void DoorLodgePanel::Describe(ClassBuilder<DoorLodgePanel>& c) {
    DescribeNumberLock(c, true);
}
REGISTER_CLASS(DoorLodgePanel)

DoorLodgePanel::DoorLodgePanel() : NumberLockPanel(kRules, kAnswer) {}
