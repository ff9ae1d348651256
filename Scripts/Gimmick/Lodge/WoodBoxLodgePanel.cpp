/*
 * Gives the symbol dial a five-button colour target and its step tables; taps and comparison are
 * inherited. The base keeps a reference to kRules, which therefore needs static storage.
 */
#include "Scripts/Gimmick/Lodge/WoodBoxLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = WoodBoxLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// As numbers 2, 3, 2, 1, 3: at least 11 taps from a blank row.
constexpr std::int32_t kTarget[] = {V(M::Pink), V(M::BluePink), V(M::Pink), V(M::Blue),
                                    V(M::BluePink)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::SpanaLodge), kRestoreSolved},
    V(M::Max),
    kTarget};
}  // namespace

void WoodBoxLodgePanel::Describe(ClassBuilder<WoodBoxLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(WoodBoxLodgePanel)

WoodBoxLodgePanel::WoodBoxLodgePanel() : SymbolDialPanel(kRules) {}
