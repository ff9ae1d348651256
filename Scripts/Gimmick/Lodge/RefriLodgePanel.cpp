/*
 * Supplies the tables for a five-press SequencePanel. Solving runs kSolve, whose last step saves a
 * gimmick flag; at scene start that flag decides whether kRestoreSolved runs.
 */
#include "Scripts/Gimmick/Lodge/RefriLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;
using P = RefriLodgePanel;

// The constants start at 0, so the values sent are 3, 2, 4, 1, 0.
constexpr std::int32_t kAnswer[] = {P::Four, P::Three, P::Five, P::Two, P::One};
constexpr PuzzleStep kSolve[] = {Cleared,
                                 ColliderOff(Own),
                                 Back,
                                 LogCleared,
                                 CloseInput,
                                 PlaySuccess,
                                 Checkpoint(H::HintRefriLodge),
                                 Flag(F::RefriLodgeGimmick)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Cleared};
// PuzzlePanel keeps a reference to these rules, so they must outlive the panel; namespace scope
// gives them static lifetime. The empty list means an unsolved start changes nothing.
constexpr SequenceRules kRules{{kSolve, {}, SolvedByFlag(F::RefriLodgeGimmick), kRestoreSolved},
                               kAnswer};
}  // namespace

void RefriLodgePanel::Describe(ClassBuilder<RefriLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(RefriLodgePanel)

RefriLodgePanel::RefriLodgePanel() : SequencePanel(kRules) {}
