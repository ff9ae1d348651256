/*
 * Describes the bolted board as data for PrizeUsePanel: the spanner is the item to use, the scoop
 * is the prize, and Extra0 is futa, the board. Besides the unsolved and solved restore lists there
 * is a third, for a solved board whose scoop is already gone.
 */
#include "Scripts/Gimmick/Lodge/BoardBoltPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,          PlaySuccess, Hide(Extra0), ColliderOn(Prize),
                                 ColliderOff(Own), Back,        Cleared,      Used(T::SpanaLodge)};
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize),
                                         Hide(Extra0)};
// Matches the effects of kRestoreSolved except for ColliderOn(Prize): with the scoop taken there
// is nothing left to pick up.
constexpr PuzzleStep kRestorePrizeTaken[] = {Hide(Extra0), Cleared, ColliderOff(Own)};
constexpr PrizeUseRules kRules{
    {{kSolve, kRestore, SolvedByUse(T::SpanaLodge), kRestoreSolved}, T::SpanaLodge},
    T::Scoop,
    kRestorePrizeTaken};
}  // namespace

void BoardBoltPanel::Describe(ClassBuilder<BoardBoltPanel>& c) {
    // The scene knows this field as onTV, while the member is the inherited openBox; renaming the
    // string would break the binding.
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &BoardBoltPanel::futa).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(BoardBoltPanel)

BoardBoltPanel::BoardBoltPanel() : PrizeUsePanel(kRules) {}
