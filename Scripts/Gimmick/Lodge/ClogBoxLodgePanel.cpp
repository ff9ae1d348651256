/*
 * Supplies the clog box's data to the shared symbol dial: five target arrows, the symbol limit and
 * the step lists, with the Ball as prize.
 */
#include "Scripts/Gimmick/Lodge/ClogBoxLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = ClogBoxLodgePanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// The enum runs clockwise from Left at 1, so the target is 1, 3, 4, 2, 4, and Max is 5.
constexpr std::int32_t kTarget[] = {V(M::Left), V(M::Right), V(M::Bottom), V(M::Top), V(M::Bottom)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared, Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// Cleared is repeated here because the opened look comes from the scene's ClearedAction.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Cleared};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::Ball), kRestoreSolved}, V(M::Max), kTarget};
}  // namespace

void ClogBoxLodgePanel::Describe(ClassBuilder<ClogBoxLodgePanel>& c) {
    DescribeDial(c);
}
REGISTER_CLASS(ClogBoxLodgePanel)

ClogBoxLodgePanel::ClogBoxLodgePanel() : SymbolDialPanel(kRules) {}
