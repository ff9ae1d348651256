/*
 * Turns the shared sequence panel into the bath's by supplying data: a six-press answer, step
 * lists for solving and restoring, and the prize that marks it solved. The constructor hands it
 * all to SequencePanel as kRules. Extra0 in the lists is water, which Extra returns for 0.
 */
#include "Scripts/Gimmick/Lodge/BathLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = BathLodgePanel;

// As the values the buttons send, the answer is 1, 1, 0, 2, 2, 0.
constexpr std::int32_t kAnswer[] = {P::Eight, P::Eight, P::Six, P::Ten, P::Ten, P::Six};
constexpr PuzzleStep kSolve[] = {Cleared,      ColliderOff(Own),  Back,
                                 LogCleared,   CloseInput,        PlaySuccess,
                                 Show(Extra0), ColliderOn(Prize), RendererOn(Prize)};
// Mirrors the last three steps of kSolve: what solving shows or turns on is hidden or turned off
// here, so a change to one list needs its opposite in the other.
constexpr PuzzleStep kRestore[] = {Hide(Extra0), ColliderOff(Prize), RendererOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Show(Extra0), ColliderOn(Prize),
                                         RendererOn(Prize), Cleared};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByPrize(Item::Type::TalismanCircleRight), kRestoreSolved}, kAnswer};
}  // namespace

void BathLodgePanel::Describe(ClassBuilder<BathLodgePanel>& c) {
    InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    c.Field("water", &BathLodgePanel::water).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(BathLodgePanel)

BathLodgePanel::BathLodgePanel() : SequencePanel(kRules) {}
