/*
 * Describes a panel solved by using the iPhone item on it: the steps of solving, the two restored
 * looks and the registered fields. The used flag is both the last thing the solve records and what
 * a restore judges by, so the item must match in all of its places.
 */
#include "Scripts/Gimmick/Lodge/SmartPhoneLodhePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {
    UseItem,        PlaySuccess, Show(Extra0), ColliderOff(Own), Checkpoint(H::HintiPhone),
    Used(T::iPhone)};
constexpr PuzzleStep kRestore[] = {Hide(Extra0)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Extra0)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::iPhone), kRestoreSolved},
                              T::iPhone};
}  // namespace

void SmartPhoneLodhePanel::Describe(ClassBuilder<SmartPhoneLodhePanel>& c) {
    // The registered name differs from the member: onTV fills the inherited openBox.
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("iPad", &SmartPhoneLodhePanel::iPad).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    DescribeClick(c);
}
REGISTER_CLASS(SmartPhoneLodhePanel)

SmartPhoneLodhePanel::SmartPhoneLodhePanel() : ItemUsePanel(kRules) {}
