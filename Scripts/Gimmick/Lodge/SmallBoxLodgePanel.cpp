/*
 * Configures a rotation lock with its target positions and step tables, and registers it with its
 * inherited fields and operations. Because solved is judged by the prize, a box opened but not
 * emptied is restored as locked.
 */
#include "Scripts/Gimmick/Lodge/SmallBoxLodgePanel.h"

namespace {
using namespace PuzzleSteps;

// One position per button, within 0 to 3 because a SmallBoxRotate has four.
constexpr std::int32_t kAnswer[] = {2, 3, 0, 3, 1};
constexpr PuzzleStep kSolve[] = {PlaySuccess, ColliderOn(Prize), Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByPrize(Item::Type::NipperLodge),
                             kRestoreSolved};
}  // namespace

void SmallBoxLodgePanel::Describe(ClassBuilder<SmallBoxLodgePanel>& c) {
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    DescribeButtons(c);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeTest(c);
}
REGISTER_CLASS(SmallBoxLodgePanel)

SmallBoxLodgePanel::SmallBoxLodgePanel() : RotationLockPanel(kRules, kAnswer) {}
