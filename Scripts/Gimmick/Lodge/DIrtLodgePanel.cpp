/*
 * Clears a patch of dirt with the vacuum cleaner and frees what lies under it, using constant step
 * tables handed to the base class. A tap reaches ItemUsePanel::OnClick, which runs kSolve if the
 * cleaner is selected. That run saves the item's used flag, which SolvedByUse reads at restore.
 */
#include "Scripts/Gimmick/Lodge/DIrtLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Hide(Extra0),
                                 ColliderOn(Prize),
                                 ColliderOff(Own),
                                 Checkpoint(H::HintDirtLodge),
                                 Used(T::VacuumCleaner)};
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize),
                                         Hide(Extra0)};
// ItemUsePanel keeps a reference to these rules, not a copy, so they need static storage that
// outlives the panel.
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::VacuumCleaner), kRestoreSolved},
                              T::VacuumCleaner};
}  // namespace

void DIrtLodgePanel::Describe(ClassBuilder<DIrtLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &DIrtLodgePanel::futa).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(DIrtLodgePanel)

DIrtLodgePanel::DIrtLodgePanel() : ItemUsePanel(kRules) {}
