/*
 * Gives the shared rotation lock its five target positions and its step lists. A tap on a button
 * leads to the inherited test, and a full match runs kSolve, which shows the content with the
 * GasCan.
 */
#include "Scripts/Gimmick/Lodge/BoxLodgePanel.h"

namespace {
using namespace PuzzleSteps;

// One position for each button, in order. At 45 degrees a position, the turns are 90, 225, 180, 45
// and 90 degrees.
constexpr std::int32_t kAnswer[] = {2, 5, 4, 1, 2};
constexpr PuzzleStep kSolve[] = {PlaySuccess, Show(Prize), Cleared, Back, ColliderOff(Own)};
constexpr PuzzleStep kRestore[] = {Hide(Prize)};
// Prize is the content around the pickup, so it is shown again even though the GasCan itself has
// been taken.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Prize)};
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByPrize(Item::Type::GasCan), kRestoreSolved};
}  // namespace

void BoxLodgePanel::Describe(ClassBuilder<BoxLodgePanel>& c) {
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    DescribeButtons(c);
    c.Field("shampoo1", &BoxLodgePanel::shampoo1);
    c.Field("shampoo2", &BoxLodgePanel::shampoo2);
    c.Field("shampoo3", &BoxLodgePanel::shampoo3);
    c.Field("shampoo4", &BoxLodgePanel::shampoo4);
    c.Field("shampoo5", &BoxLodgePanel::shampoo5);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeTest(c);
}
REGISTER_CLASS(BoxLodgePanel)

BoxLodgePanel::BoxLodgePanel() : RotationLockPanel(kRules, kAnswer) {}
