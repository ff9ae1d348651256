/*
 * Takes the strings off the guitar after five presses in the right order. kSolve has no Flag or
 * Checkpoint step, because SolvedByPrize goes by whether TalismanSquareRight was taken. Until then
 * a restore shows the strings again and the player must repeat the presses.
 */
#include "Scripts/Gimmick/Lodge/GuitarPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using P = GuitarPanel;

// Sent as 3, 2, 5, 0, 1; String5 (4) has no place in the answer.
constexpr std::int32_t kAnswer[] = {P::String4, P::String3, P::String6, P::String1, P::String2};
constexpr PuzzleStep kSolve[] = {Cleared,    ColliderOff(Own), Back,        ColliderOn(Prize),
                                 LogCleared, CloseInput,       PlaySuccess, Hide(Extra0)};
constexpr PuzzleStep kRestore[] = {Show(Extra0), ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), Hide(Extra0)};
constexpr SequenceRules kRules{
    {kSolve, kRestore, SolvedByPrize(Item::Type::TalismanSquareRight), kRestoreSolved},
    kAnswer,
    false};
}  // namespace

void GuitarPanel::Describe(ClassBuilder<GuitarPanel>& c) {
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    c.Field("strings", &GuitarPanel::strings).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribePress(c);
}
REGISTER_CLASS(GuitarPanel)

GuitarPanel::GuitarPanel() : SequencePanel(kRules) {}
