/*
 * Runs a chest that needs two items, placed by separate taps, and opens once both used flags are
 * set. OnClick places what is selected, then reads the flags back from SaveManager; RestoreLook
 * rebuilds the look from the same flags. Progress thus survives between the two placements, with
 * no flag of the chest's own.
 */
#include "Scripts/Gimmick/Lodge/TreasureChestPanel.h"

#include "Scripts/Items/ItemBox.h"
#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using T = Item::Type;

// Placing a talisman uses up the selection, so one tap places at most one.
constexpr PuzzleStep kPlaceCircle[] = {
    UseItem, Show(Extra0), Checkpoint(H::HintTalismanCircleChest), Used(T::TalismanCircle)};
constexpr PuzzleStep kPlaceSquare[] = {
    UseItem, Show(Extra1), Checkpoint(H::HintTalismanSquareChest), Used(T::TalismanSquare)};
// Both pieces are shown again, though placing them already did so.
constexpr PuzzleStep kOpen[] = {Show(Extra0),        Show(Extra1), Back,    ColliderOff(Own),
                                ColliderOff(Extra2), PlaySuccess,  Cleared, ColliderOn(Prize)};
constexpr PuzzleStep kRestore[] = {Hide(Extra0), Hide(Extra1), ColliderOff(Prize)};
constexpr PuzzleStep kCirclePlaced[] = {Show(Extra0)};
constexpr PuzzleStep kSquarePlaced[] = {Show(Extra1)};
// The opened state without Back and PlaySuccess, so a load neither moves the camera nor makes a
// sound.
constexpr PuzzleStep kOpened[] = {Show(Extra0),      Show(Extra1),     Cleared,
                                  ColliderOn(Prize), ColliderOff(Own), ColliderOff(Extra2)};
// The two flags are read by RestoreLook itself.
constexpr PuzzleRules kRules{kOpen, kRestore, NeverSolved, kOpened};

// True once the talisman's Used step has run, in this scene or an earlier one.
bool Placed(T talisman) {
    return SaveManager::instance->GetUseItemFlag(talisman);
}
}  // namespace

void TreasureChestPanel::Describe(ClassBuilder<TreasureChestPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("jewely", &TreasureChestPanel::jewely).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    c.Field("cube", &TreasureChestPanel::cube).Required();
    c.Field("safeCollision", &TreasureChestPanel::safeCollision).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    c.Operation("OnClick", &TreasureChestPanel::OnClick);
}
REGISTER_CLASS(TreasureChestPanel)

TreasureChestPanel::TreasureChestPanel() : PuzzlePanel(kRules, {}) {}

void TreasureChestPanel::OnClick() {
    if (ItemBox::instance->CheckSelectItem(T::TalismanCircle)) RunSteps(kPlaceCircle);
    if (ItemBox::instance->CheckSelectItem(T::TalismanSquare)) RunSteps(kPlaceSquare);
    // Whatever this tap placed: the chest opens once both are in.
    if (Placed(T::TalismanCircle) && Placed(T::TalismanSquare)) Solve();
}

void TreasureChestPanel::RestoreLook() {
    // The empty, locked look comes first; the steps below only add to it.
    RunSteps(kRestore);
    if (Placed(T::TalismanCircle)) RunSteps(kCirclePlaced);
    // With the circle alone, the restore ends here with one piece shown. With the square alone, it
    // goes on but stops short of kOpened.
    if (!Placed(T::TalismanSquare)) return;
    RunSteps(kSquarePlaced);
    if (Placed(T::TalismanCircle)) RunSteps(kOpened);
}
