/*
 * Gives the shared number lock its three-digit answer and step lists; the lock opens when the
 * wheels read 4, 3, 5.
 */
#include "Scripts/Gimmick/Lodge/CupboardLeftLogePanel.h"

namespace {
using namespace PuzzleSteps;

constexpr std::int32_t kAnswer[] = {4, 3, 5};
constexpr PuzzleStep kSolve[] = {Cleared, PlaySuccess, Back, ColliderOn(Prize), ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// The DriverLodge is already taken when this applies, so only the panel's own collider has to go
// off.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByPrize(Item::Type::DriverLodge),
                             kRestoreSolved};
}  // namespace

void CupboardLeftLogePanel::Describe(ClassBuilder<CupboardLeftLogePanel>& c) {
    DescribeNumberLock(c, false);
}
REGISTER_CLASS(CupboardLeftLogePanel)

CupboardLeftLogePanel::CupboardLeftLogePanel() : NumberLockPanel(kRules, kAnswer) {}
