/*
 * Opens the camp door when its coloured buttons are pressed in the right order. The answer is
 * written with the button constants of DoorCampPanel, and SequencePanel receives it together with
 * the steps for solving and restoring. The saved DoorCampGimmick flag decides at restore whether
 * the door counts as solved.
 */
#include "Scripts/Gimmick/Lodge/DoorCampPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = DoorCampPanel;

// White, Brown, Pink, Brown, Pink, White is sent as 0, 2, 1, 2, 1, 0, so renumbering a constant
// also means changing what that button sends.
constexpr std::int32_t kAnswer[] = {P::White, P::Brown, P::Pink, P::Brown, P::Pink, P::White};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 ColliderOn(Prize),
                                 Checkpoint(H::HintDoorCoolerBox),
                                 Flag(F::DoorCampGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
constexpr SequenceRules kRules{{kSolve, kRestore, SolvedByFlag(F::DoorCampGimmick), kRestoreSolved},
                               kAnswer};
}  // namespace

void DoorCampPanel::Describe(ClassBuilder<DoorCampPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(DoorCampPanel)

DoorCampPanel::DoorCampPanel() : SequencePanel(kRules) {}
