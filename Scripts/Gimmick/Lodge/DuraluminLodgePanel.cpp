/*
 * Opens the duralumin case when its six buttons match kTarget. The solve steps set no flag and no
 * checkpoint, because SolvedByPrize goes by whether the GasBurner was taken. A case solved but not
 * emptied therefore comes back unsolved.
 */
#include "Scripts/Gimmick/Lodge/DuraluminLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = DuraluminLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// In numbers this is 2, 1, 1, 1, 1, 2.
constexpr std::int32_t kTarget[] = {V(M::Right), V(M::Left), V(M::Left),
                                    V(M::Left),  V(M::Left), V(M::Right)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// The prize is already gone in this state, so its collider is not turned on.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::GasBurner), kRestoreSolved}, V(M::Max), kTarget};
}  // namespace

void DuraluminLodgePanel::Describe(ClassBuilder<DuraluminLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(DuraluminLodgePanel)

DuraluminLodgePanel::DuraluminLodgePanel() : SymbolDialPanel(kRules) {}
