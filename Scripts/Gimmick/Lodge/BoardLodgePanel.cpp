/*
 * Sets the shared sequence panel up as the TV board's, with a six-press answer and the iPhone as
 * its prize. Solving only makes the prize's collider active, with no Show step, so the lists deal
 * in colliders alone.
 */
#include "Scripts/Gimmick/Lodge/BoardLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = BoardLodgePanel;

// In button values this is 2, 0, 1, 0, 1, 2.
constexpr std::int32_t kAnswer[] = {P::Big, P::Small, P::Normal, P::Small, P::Normal, P::Big};
constexpr PuzzleStep kSolve[] = {Cleared,     ColliderOff(Own), Back, LogCleared, CloseInput,
                                 PlaySuccess, ColliderOn(Prize)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// No ColliderOn(Prize) is needed here: the panel counts as solved only once the iPhone has been
// taken.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByPrize(Item::Type::iPhone), kRestoreSolved}, kAnswer};
}  // namespace

void BoardLodgePanel::Describe(ClassBuilder<BoardLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(BoardLodgePanel)

BoardLodgePanel::BoardLodgePanel() : SequencePanel(kRules) {}
