/*
 * Supplies the tables that turn a SequencePanel into this lock: the answer, the solve steps and
 * the restore looks. The saved gimmick flag links them: solving sets it, and the next start reads
 * it to choose the solved look.
 */
#include "Scripts/Gimmick/Lodge/LodgeDoorPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = LodgeDoorPanel;

// In button values this is 2, 1, 0, 0, 2, 1.
constexpr std::int32_t kAnswer[] = {P::Right, P::Center, P::Left, P::Left, P::Right, P::Center};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 ColliderOn(Prize),
                                 Checkpoint(H::HintDoorLodge),
                                 Flag(F::LodgeDoorGimmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
// ClearedAction runs again at each solved start, without the sound, camera or save steps, so its
// listeners must also suit a restore.
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByFlag(F::LodgeDoorGimmick), kRestoreSolved}, kAnswer};
}  // namespace

void LodgeDoorPanel::Describe(ClassBuilder<LodgeDoorPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(LodgeDoorPanel)

LodgeDoorPanel::LodgeDoorPanel() : SequencePanel(kRules) {}
