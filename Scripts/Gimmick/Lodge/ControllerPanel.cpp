/*
 * Sets the shared sequence panel up as the game controller, with a six-press answer. Its solved
 * state rests on a saved flag and not on a taken prize, so it stays solved even if the reward is
 * still lying there. The rules also name the TV remote, whose use has to come first.
 */
#include "Scripts/Gimmick/Lodge/ControllerPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = ControllerPanel;

// In button values this is 1, 2, 2, 0, 0, 3.
constexpr std::int32_t kAnswer[] = {P::B, P::X, P::X, P::A, P::A, P::Y};
// The closing Flag step sets the same flag that SolvedByFlag tests in kRules; if the two differed,
// the panel would come back unsolved.
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 Show(Prize),
                                 Checkpoint(H::HintGameController),
                                 Flag(F::ControllerGimmick)};
constexpr PuzzleStep kRestore[] = {Hide(Prize)};
// Shows the reward again, since the flag says nothing about whether it was taken.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Prize)};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByFlag(F::ControllerGimmick), kRestoreSolved},
    kAnswer,
    true,
    Item::Type::TVRemoteLodge};
}  // namespace

void ControllerPanel::Describe(ClassBuilder<ControllerPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(ControllerPanel)

ControllerPanel::ControllerPanel() : SequencePanel(kRules) {}
