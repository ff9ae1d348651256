/*
 * Lights the firewood with the GasCanBurner and shows four objects, the fire and its smoke. A tap
 * enters through ItemUsePanel::OnClick, which runs kSolve, and the last step saves the used flag
 * that SolvedByUse reads at restore. There is no prize, so no step touches a prize collider and
 * Describe binds no item field.
 */
#include "Scripts/Gimmick/Lodge/FIrewoodPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Show(Extra0),
                                 Show(Extra1),
                                 Show(Extra2),
                                 Show(Extra3),
                                 ColliderOff(Own),
                                 Cleared,
                                 Checkpoint(H::HintFirewoodFIre),
                                 Used(T::GasCanBurner)};
constexpr PuzzleStep kRestore[] = {Hide(Extra0), Hide(Extra1), Hide(Extra2), Hide(Extra3)};
// Cleared runs here as well as in kSolve, so the ClearedAction must suit being run again at a
// later restore.
constexpr PuzzleStep kRestoreSolved[] = {Cleared,      ColliderOff(Own), Show(Extra0),
                                         Show(Extra1), Show(Extra2),     Show(Extra3)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::GasCanBurner), kRestoreSolved},
                              T::GasCanBurner};
}  // namespace

void FIrewoodPanel::Describe(ClassBuilder<FIrewoodPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    // The tables reach this field as Extra0 and the three smoke fields as Extra1 to Extra3,
    // through Extra.
    c.Field("tape", &FIrewoodPanel::tape).Required();
    c.Field("smoke", &FIrewoodPanel::smoke).Required();
    c.Field("smoke2", &FIrewoodPanel::smoke2).Required();
    c.Field("smoke3", &FIrewoodPanel::smoke3).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(FIrewoodPanel)

FIrewoodPanel::FIrewoodPanel() : ItemUsePanel(kRules) {}
