/*
 * Holds the answer and step tables of a second fixed-order panel and binds them to the inherited
 * press handling. Solving and restoring have separate step lists, since a restore must set the
 * look without the sound or the camera move. The base keeps a reference to kRules, so it has to
 * live as long as the panel.
 */
#include "Scripts/Gimmick/Lodge/SideboardSofaPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = SideboardSofaPanel;

// Sent values 1, 0, 2, 1, 2, 0. Pressing Middle twice fails at the second value, but that press
// already counts as the first of a new attempt.
constexpr std::int32_t kAnswer[] = {P::Middle, P::Long, P::Short, P::Middle, P::Short, P::Long};
constexpr PuzzleStep kSolve[] = {Cleared,     ColliderOff(Own), Back, LogCleared, CloseInput,
                                 PlaySuccess, ColliderOn(Prize)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own)};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByPrize(Item::Type::TVRemoteLodge), kRestoreSolved}, kAnswer};
}  // namespace

void SideboardSofaPanel::Describe(ClassBuilder<SideboardSofaPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(SideboardSofaPanel)

SideboardSofaPanel::SideboardSofaPanel() : SequencePanel(kRules) {}
