/*
 * Describes the cardboard box as data for ItemUsePanel: using the cutter knife runs kSolve, which
 * hides the cover, reached as Extra0. The recorded use of the knife is what later selects the
 * solved state.
 */
#include "Scripts/Gimmick/Lodge/CardboardPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

// There is no Back step, so unlike the socket's or the wire's list this one does not itself leave
// the close-up.
constexpr PuzzleStep kSolve[] = {UseItem,
                                 PlaySuccess,
                                 Hide(Extra0),
                                 ColliderOff(Own),
                                 Cleared,
                                 Checkpoint(H::HintCardboardLodge),
                                 Used(T::CutterKnife)};
constexpr PuzzleStep kRestore[] = {Show(Extra0)};
constexpr PuzzleStep kRestoreSolved[] = {Cleared, ColliderOff(Own), Hide(Extra0)};
// The knife is named in three places: the item to use, the Used step and the SolvedByUse test.
// They must agree, or a solved box would not be recognised at restore.
constexpr ItemUseRules kRules{{kSolve, kRestore, SolvedByUse(T::CutterKnife), kRestoreSolved},
                              T::CutterKnife};
}  // namespace

void CardboardPanel::Describe(ClassBuilder<CardboardPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("futa", &CardboardPanel::futa).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(CardboardPanel)

CardboardPanel::CardboardPanel() : ItemUsePanel(kRules) {}
