/*
 * Digs up the ground with the scoop and uncovers the Yen100 coin. The scoop's used flag and the
 * taking of the coin give restore three states: untouched, dug with the coin still there, and dug
 * with the coin gone.
 */
#include "Scripts/Gimmick/Lodge/GroundPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem,          PlaySuccess, Hide(Extra0),  ColliderOn(Prize),
                                 ColliderOff(Own), Cleared,     Used(T::Scoop)};
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize),
                                         Hide(Extra0)};
// Unlike kRestoreSolved this leaves the prize collider alone, as the coin is gone, but it still
// runs Cleared.
constexpr PuzzleStep kRestorePrizeTaken[] = {Hide(Extra0), Cleared, ColliderOff(Own)};
constexpr PrizeUseRules kRules{
    {{kSolve, kRestore, SolvedByUse(T::Scoop), kRestoreSolved}, T::Scoop},
    T::Yen100,
    kRestorePrizeTaken};
}  // namespace

void GroundPanel::Describe(ClassBuilder<GroundPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &GroundPanel::futa).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(GroundPanel)

GroundPanel::GroundPanel() : PrizeUsePanel(kRules) {}
