/*
 * Gives the symbol dial its six-button target, its steps and two extra objects: the door, Extra0,
 * and the tongs' place, Extra1. Both restored looks set these two explicitly.
 */
#include "Scripts/Gimmick/Lodge/TentPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using M = TentPanel::Mark;
constexpr std::int32_t V(M mark) {
    return static_cast<std::int32_t>(mark);
}

// As numbers 2, 3, 1, 1, 3, 2, so from a blank row at least 12 taps are needed.
constexpr std::int32_t kTarget[] = {V(M::Middle), V(M::Long), V(M::Short),
                                    V(M::Short),  V(M::Long), V(M::Middle)};
constexpr PuzzleStep kCleared[] = {ColliderOn(Prize), LogCleared,   Cleared,           Back,
                                   ColliderOff(Own),  Hide(Extra0), ColliderOn(Extra1)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize), Show(Extra0), ColliderOff(Extra1)};
// The prize's collider is not turned on, since solved means it was already taken.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Hide(Extra0), ColliderOn(Extra1)};
constexpr SymbolDialRules kRules{
    {kCleared, kRestore, SolvedByPrize(Item::Type::SplittingAxe), kRestoreSolved},
    V(M::Max),
    kTarget};
}  // namespace

void TentPanel::Describe(ClassBuilder<TentPanel>& c) {
    // It must stay free of captures to convert to the function pointer DescribeDial takes.
    DescribeDial(c, [](ClassBuilder<TentPanel>& b) {
        b.Field("tentDoor", &TentPanel::tentDoor).Required();
        b.Field("tongCollision", &TentPanel::tongCollision).Required();
    });
}
REGISTER_CLASS(TentPanel)

TentPanel::TentPanel() : SymbolDialPanel(kRules) {}
