/*
 * Sets up the wall panel: using the axe swaps the whole wall, Extra0, for the broken one, Extra1,
 * and unlocks the prize. A restore picks between an intact wall, a broken wall with the prize and
 * a broken wall without it.
 */
#include "Scripts/Gimmick/Lodge/WallLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Hide(Extra0),
                                 Show(Extra1),
                                 ColliderOn(Prize),
                                 ColliderOff(Own),
                                 Cleared,
                                 Checkpoint(H::HintWallBrocken),
                                 Used(T::SplittingAxe)};
// Shows one wall and hides the other, so that the two never appear together whatever the scene was
// saved with.
constexpr PuzzleStep kRestore[] = {Show(Extra0), Hide(Extra1), ColliderOff(Prize)};
// Cleared is repeated on restore, so what its action changes is set again after a load.
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize), Hide(Extra0),
                                         Show(Extra1)};
// The same look as kRestoreSolved except that the prize's collider is not turned on.
constexpr PuzzleStep kRestorePrizeTaken[] = {Hide(Extra0), Show(Extra1), Cleared, ColliderOff(Own)};
// The axe's used flag marks the panel solved, while the Riffle tells whether the prize is gone.
constexpr PrizeUseRules kRules{
    {{kSolve, kRestore, SolvedByUse(T::SplittingAxe), kRestoreSolved}, T::SplittingAxe},
    T::Riffle,
    kRestorePrizeTaken};
}  // namespace

void WallLodgePanel::Describe(ClassBuilder<WallLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("wall", &WallLodgePanel::wall).Required();
    c.Field("wallBrocken", &WallLodgePanel::wallBrocken).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(WallLodgePanel)

WallLodgePanel::WallLodgePanel() : PrizeUsePanel(kRules) {}
