/*
 * Sets up an ItemUsePanel that spends the driver bit, hides one object and switches off the
 * collider of another. The bit's used flag, set as the last solve step, tells the next start which
 * look to restore.
 */
#include "Scripts/Gimmick/Lodge/PaintingLodgePanel.h"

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
                                 ColliderOff(Extra1),
                                 Checkpoint(H::HintPaintongLodge),
                                 Used(T::DriverBit)};
// Sets futa visible and the ScrewCollision collider on at every start; kRestoreSolved then
// reverses both if the bit was used.
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOn(Extra1)};
// The sound, camera and item steps are left out, as they belong to the moment of solving.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Hide(Extra0), ColliderOff(Extra1)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::DriverBit), kRestoreSolved},
                              T::DriverBit};
}  // namespace

void PaintingLodgePanel::Describe(ClassBuilder<PaintingLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &PaintingLodgePanel::futa).Required();
    c.Field("ScrewCollision", &PaintingLodgePanel::ScrewCollision).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(PaintingLodgePanel)

PaintingLodgePanel::PaintingLodgePanel() : ItemUsePanel(kRules) {}
