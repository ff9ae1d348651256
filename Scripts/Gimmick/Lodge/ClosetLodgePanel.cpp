/*
 * Sets the shared sequence panel up as the closet's, with a six-press answer and the vacuum
 * cleaner as the item that marks it solved. Solving shows Prize as a whole instead of switching a
 * collider.
 */
#include "Scripts/Gimmick/Lodge/ClosetLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = ClosetLodgePanel;

// In button values this is 1, 1, 2, 0, 0, 2.
constexpr std::int32_t kAnswer[] = {P::Center, P::Center, P::Right, P::Left, P::Left, P::Right};
constexpr PuzzleStep kSolve[] = {Cleared,    ColliderOff(Own), Back,       LogCleared,
                                 CloseInput, PlaySuccess,      Show(Prize)};
constexpr PuzzleStep kRestore[] = {Hide(Prize)};
// The shelf is shown again even though the cleaner has been taken; without this step a solved
// closet would lack it.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Prize)};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByPrize(Item::Type::VacuumCleaner), kRestoreSolved}, kAnswer};
}  // namespace

void ClosetLodgePanel::Describe(ClassBuilder<ClosetLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(ClosetLodgePanel)

ClosetLodgePanel::ClosetLodgePanel() : SequencePanel(kRules) {}
