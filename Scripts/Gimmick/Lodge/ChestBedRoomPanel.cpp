/*
 * Supplies the bedroom chest's data to the shared symbol dial: six target colours, the number of
 * symbols and the step lists. Solving enables the BitLodge's collider.
 */
#include "Scripts/Gimmick/Lodge/ChestBedRoomPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = ChestBedRoomPanel::Mark;
// A scoped enum does not convert to an integer by itself, and the rules hold plain integers.
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// As numbers the target is 2, 3, 1, 2, 1, 3; V(M::Max) is 4, one past Red.
constexpr std::int32_t kTarget[] = {V(M::Green), V(M::Red),  V(M::Blue),
                                    V(M::Green), V(M::Blue), V(M::Red)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::BitLodge), kRestoreSolved}, V(M::Max), kTarget};
}  // namespace

void ChestBedRoomPanel::Describe(ClassBuilder<ChestBedRoomPanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(ChestBedRoomPanel)

ChestBedRoomPanel::ChestBedRoomPanel() : SymbolDialPanel(kRules) {}
