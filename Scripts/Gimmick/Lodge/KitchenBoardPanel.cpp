/*
 * Opens the kitchen board when its six places are pressed in the right order. SequencePanel gets
 * the answer and the steps, and the KitchenBoardGimmick flag saved by kSolve marks the board
 * solved at restore. With no prize to guard, the tables hold no prize steps and Describe binds no
 * item field.
 */
#include "Scripts/Gimmick/Lodge/KitchenBoardPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = KitchenBoardPanel;

// Sent as 3, 2, 1, 5, 0, 4, so each place is pressed once.
constexpr std::int32_t kAnswer[] = {P::RightTop,    P::LeftBottom, P::LeftCenter,
                                    P::RightBottom, P::LeftTop,    P::RightCenter};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 Checkpoint(H::HintKitchenBoard),
                                 Flag(F::KitchenBoardGimmick)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own)};
// The unsolved restore table is empty because there is no prize collider to turn off.
constexpr SequenceRules kRules{{kSolve, {}, SolvedByFlag(F::KitchenBoardGimmick), kRestoreSolved},
                               kAnswer};
}  // namespace

void KitchenBoardPanel::Describe(ClassBuilder<KitchenBoardPanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(KitchenBoardPanel)

KitchenBoardPanel::KitchenBoardPanel() : SequencePanel(kRules) {}
