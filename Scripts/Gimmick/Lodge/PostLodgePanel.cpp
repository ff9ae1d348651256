/*
 * Gives a SymbolDialPanel its target and step lists; no step here writes a flag, since solved
 * state comes from the prize's pickup.
 */
#include "Scripts/Gimmick/Lodge/PostLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = PostLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// As numbers: 3, 1, 2, 3, 4.
constexpr std::int32_t kTarget[] = {V(M::Yellow), V(M::Orange), V(M::Red), V(M::Yellow),
                                    V(M::Purple)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
// If the puzzle was solved but the prize left behind, the next start runs this list alone, and the
// prize's collider is off again.
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::TalismanSquareLeft), kRestoreSolved},
    V(M::Max),
    kTarget};
}  // namespace

void PostLodgePanel::Describe(ClassBuilder<PostLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(PostLodgePanel)

PostLodgePanel::PostLodgePanel() : SymbolDialPanel(kRules) {}
