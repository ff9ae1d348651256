/*
 * Knocks the lid off the dust box with the ball and gives access to the cutter. Restore has three
 * outcomes: lid on while the ball is unused, lid off with the prize collider on once it is used,
 * and lid off without that collider once the cutter is taken.
 */
#include "Scripts/Gimmick/Lodge/DuskBoxLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,          PlaySuccess, Hide(Extra0), ColliderOn(Prize),
                                 ColliderOff(Own), Cleared,     Used(T::Ball)};
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Hide(Extra0)};
constexpr PuzzleStep kRestorePrizeTaken[] = {Hide(Extra0), ColliderOff(Own)};
// The ball is the item needed; the cutter is the prize whose taking calls for kRestorePrizeTaken.
constexpr PrizeUseRules kRules{{{kSolve, kRestore, SolvedByUse(T::Ball), kRestoreSolved}, T::Ball},
                               T::Cutter,
                               kRestorePrizeTaken};
}  // namespace

void DuskBoxLodgePanel::Describe(ClassBuilder<DuskBoxLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &DuskBoxLodgePanel::futa).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(DuskBoxLodgePanel)

DuskBoxLodgePanel::DuskBoxLodgePanel() : PrizeUsePanel(kRules) {}
