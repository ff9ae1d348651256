/*
 * Describes the wall socket as data for ItemUsePanel, with the charger as the item to use. Extra0
 * is futa, the plugged-in charger, and Extra1 is ScrewCollision, so the two always change
 * together: charger hidden with the screws reachable, or charger shown with them out of reach.
 */
#include "Scripts/Gimmick/Lodge/ConcentLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Show(Extra0),
                                 ColliderOff(Own),
                                 Back,
                                 ColliderOff(Extra1),
                                 Checkpoint(H::HintSmartPhoneCharger),
                                 Used(T::SmartPhoneCharger)};
// Both steps are the opposites of ones in kSolve, which puts the unsolved socket back whatever
// state the scene holds.
constexpr PuzzleStep kRestore[] = {Hide(Extra0), ColliderOn(Extra1)};
// Keeps only the lasting effects of kSolve; the item use, sound, Back and checkpoint belong to the
// moment of solving.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Extra0), ColliderOff(Extra1)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::SmartPhoneCharger), kRestoreSolved},
                              T::SmartPhoneCharger};
}  // namespace

void ConcentLodgePanel::Describe(ClassBuilder<ConcentLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &ConcentLodgePanel::futa).Required();
    c.Field("ScrewCollision", &ConcentLodgePanel::ScrewCollision).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(ConcentLodgePanel)

ConcentLodgePanel::ConcentLodgePanel() : ItemUsePanel(kRules) {}
