/*
 * Opens the fireplace when its four wheels show the answer. The constructor passes the answer and
 * step tables to NumberLockPanel, which works on FireplaceNumber wheels. A solve saves
 * FirePlaceGimmick, and kRestoreSolved later brings back the opened state without the sound or the
 * checkpoint.
 */
#include "Scripts/Gimmick/Lodge/FireplacePanel.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;

constexpr std::int32_t kAnswer[] = {3, 7, 6, 5};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 PlaySuccess,
                                 Back,
                                 ColliderOn(Prize),
                                 ColliderOff(Own),
                                 Checkpoint(H::HintFireplace),
                                 Flag(F::FirePlaceGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
// This test and the last step of kSolve must name the same flag, or the solved state would be
// lost.
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByFlag(F::FirePlaceGimmick), kRestoreSolved};
}  // namespace

void FireplacePanel::Describe(ClassBuilder<FireplacePanel>& c) {
    DescribeNumberLock(c, true);
}
REGISTER_CLASS(FireplacePanel)

FireplacePanel::FireplacePanel() : NumberLockPanel(kRules, kAnswer) {}
