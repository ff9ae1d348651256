/*
 * Supplies the cooler's data to the shared symbol dial: five target bars, the symbol limit and the
 * step lists. Solving enables the collider of the charger, the item the wall socket needs.
 */
#include "Scripts/Gimmick/Lodge/CoolerLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = CoolerLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// As numbers the target is 1, 2, 1, 3, 2; V(M::Max) is 4, one past Long.
constexpr std::int32_t kTarget[] = {V(M::Short), V(M::Middle), V(M::Short), V(M::Long),
                                    V(M::Middle)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::SmartPhoneCharger), kRestoreSolved},
    V(M::Max),
    kTarget};
}  // namespace

void CoolerLodgePanel::Describe(ClassBuilder<CoolerLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(CoolerLodgePanel)

CoolerLodgePanel::CoolerLodgePanel() : SymbolDialPanel(kRules) {}
