/*
 * Supplies the lodge chest's data to the shared symbol dial: five target numbers, the symbol limit
 * and the step lists, with the SSD as prize.
 */
#include "Scripts/Gimmick/Lodge/ChestLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = ChestLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// Nothing takes 0, so each symbol's value equals its number: 2, 1, 3, 2, 3.
constexpr std::int32_t kTarget[] = {V(M::Two), V(M::One), V(M::Three), V(M::Two), V(M::Three)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// Being solved means the SSD is already taken, so its collider need not come back on.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::SSD), kRestoreSolved}, V(M::Max), kTarget};
}  // namespace

void ChestLodgePanel::Describe(ClassBuilder<ChestLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(ChestLodgePanel)

ChestLodgePanel::ChestLodgePanel() : SymbolDialPanel(kRules) {}
