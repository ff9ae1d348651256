/*
 * Sets up the target as a panel solved by using the Riffle item, and registers its fields and
 * click. Solving swaps which collider takes taps: the prize's comes on and the panel's own goes
 * off.
 */
#include "Scripts/Gimmick/Lodge/TargetPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,          PlaySuccess, ColliderOn(Prize),
                                 ColliderOff(Own), Cleared,     Checkpoint(H::HintTarget),
                                 Used(T::Riffle)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// Solved here means the item was used, not that the prize was taken, so the prize has to be
// unlocked again or it could not be reached after a load.
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::Riffle), kRestoreSolved},
                              T::Riffle};
}  // namespace

void TargetPanel::Describe(ClassBuilder<TargetPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(TargetPanel)

TargetPanel::TargetPanel() : ItemUsePanel(kRules) {}
