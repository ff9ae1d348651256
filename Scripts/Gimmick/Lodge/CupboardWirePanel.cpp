/*
 * Describes the cupboard's wire as data for ItemUsePanel, with the nippers as the item to use.
 * Extra0 is the tape and Extra1 is ScrewCollision, as Extra maps them. Solving hides the one and
 * turns off the other's collider, and kRestoreSolved does both again.
 */
#include "Scripts/Gimmick/Lodge/CupboardWirePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Hide(Extra0),
                                 ColliderOff(Own),
                                 Back,
                                 Cleared,
                                 ColliderOff(Extra1),
                                 Checkpoint(H::HintCupboardWire),
                                 Used(T::NipperLodge)};
constexpr PuzzleStep kRestore[] = {Show(Extra0)};
// Cleared runs here too, so the scene's ClearedAction must suit a restore as well as the moment of
// cutting.
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), Hide(Extra0),
                                         ColliderOff(Extra1)};
// NipperLodge must be the same here, in SolvedByUse and in the Used step, since the recorded use
// is what marks the wire as cut.
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::NipperLodge), kRestoreSolved},
                              T::NipperLodge};
}  // namespace

void CupboardWirePanel::Describe(ClassBuilder<CupboardWirePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("tape", &CupboardWirePanel::tape).Required();
    c.Field("ScrewCollision", &CupboardWirePanel::ScrewCollision).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(CupboardWirePanel)

CupboardWirePanel::CupboardWirePanel() : ItemUsePanel(kRules) {}
