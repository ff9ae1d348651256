/*
 * Supplies the data for one fixed-order button panel; the matching of presses is inherited. The
 * constructor passes kRules by reference and the base keeps that reference, so the table and the
 * arrays it spans must have static storage. Describe exposes the inherited fields and the press
 * operation under their registered names.
 */
#include "Scripts/Gimmick/Lodge/SideboardLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = SideboardLodgePanel;

// In sent values this is 2, 1, 0, 0, 1, 2.
constexpr std::int32_t kAnswer[] = {P::Long, P::Middle, P::Short, P::Short, P::Middle, P::Long};
constexpr PuzzleStep kSolve[] = {Cleared,     ColliderOff(Own), Back, LogCleared, CloseInput,
                                 PlaySuccess, ColliderOn(Prize)};
// Used while the knife has not been taken: it stays locked until the sequence is entered.
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SequenceRules kRules{{kSolve, kRestore, SolvedByPrize(Item::Type::Knife), kRestoreSolved},
                               kAnswer};
}  // namespace

void SideboardLodgePanel::Describe(ClassBuilder<SideboardLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(SideboardLodgePanel)

SideboardLodgePanel::SideboardLodgePanel() : SequencePanel(kRules) {}
