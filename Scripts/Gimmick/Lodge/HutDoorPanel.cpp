/*
 * Opens the hut door after six presses in the order kAnswer gives. Describe exposes the press
 * operation and the constructor hands SequencePanel the rules. kSolve ends by saving
 * HutDoorGimmick, and at restore SolvedByFlag reads it to choose the solved state.
 */
#include "Scripts/Gimmick/Lodge/HutDoorPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = HutDoorPanel;

// Sent as 1, 2, 0, 2, 1, 0. Each colour comes twice, so a press can be judged only by its place in
// the sequence.
constexpr std::int32_t kAnswer[] = {P::Black, P::Green, P::Yellow, P::Green, P::Black, P::Yellow};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 ColliderOn(Prize),
                                 Checkpoint(H::HintHut),
                                 Flag(F::HutDoorGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// Repeats the lasting effects of kSolve, but not the sound, the log or the checkpoint.
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), ColliderOn(Prize)};
constexpr SequenceRules kRules{{kSolve, kRestore, SolvedByFlag(F::HutDoorGimmick), kRestoreSolved},
                               kAnswer};
}  // namespace

void HutDoorPanel::Describe(ClassBuilder<HutDoorPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(HutDoorPanel)

HutDoorPanel::HutDoorPanel() : SequencePanel(kRules) {}
