/*
 * Sets up an ItemUsePanel that spends the SSD and then shows two objects. The item's used flag is
 * the saved state: solving sets it, and the next start reads it to decide whether the two objects,
 * hidden first, are shown again.
 */
#include "Scripts/Gimmick/Lodge/PCLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

// Extra0 is tape and Extra1 is SSD, as Extra maps them.
constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Show(Extra0),
                                 Show(Extra1),
                                 ColliderOff(Own),
                                 Cleared,
                                 Checkpoint(H::HintPCLodge),
                                 Used(T::SSD)};
constexpr PuzzleStep kRestore[] = {Hide(Extra0), Hide(Extra1)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), Show(Extra0), Show(Extra1)};
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::SSD), kRestoreSolved}, T::SSD};
}  // namespace

void PCLodgePanel::Describe(ClassBuilder<PCLodgePanel>& c) {
    // Registered as onTV, yet it is the openBox sound that PlaySuccess plays.
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("tape", &PCLodgePanel::tape).Required();
    c.Field("SSD", &PCLodgePanel::SSD).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(PCLodgePanel)

PCLodgePanel::PCLodgePanel() : ItemUsePanel(kRules) {}
