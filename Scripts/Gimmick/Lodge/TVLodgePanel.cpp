/*
 * Sets up the television as a panel solved by using the remote, with its solve steps, restored
 * looks and registered fields. The screen picture is Extra0 in the step tables, which the class
 * maps to tape.
 */
#include "Scripts/Gimmick/Lodge/TVLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Show(Extra0),
                                 ColliderOff(Own),
                                 Cleared,
                                 Checkpoint(H::HintTVLodge),
                                 Used(T::TVRemoteLodge)};
constexpr PuzzleStep kRestore[] = {Hide(Extra0)};
// Cleared is run again on restore because its action enables something outside this panel; without
// it the game controller would not take presses after a load. The sound, checkpoint and item steps
// are left out, as they belong to the moment of solving.
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), Show(Extra0)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::TVRemoteLodge), kRestoreSolved},
                              T::TVRemoteLodge};
}  // namespace

void TVLodgePanel::Describe(ClassBuilder<TVLodgePanel>& c) {
    // Registered as onTV, stored in openBox.
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("tape", &TVLodgePanel::tape).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(TVLodgePanel)

TVLodgePanel::TVLodgePanel() : ItemUsePanel(kRules) {}
