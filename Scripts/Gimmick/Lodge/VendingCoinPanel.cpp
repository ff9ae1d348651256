/*
 * Sets up the coin panel, which has three restored looks: coin not used, coin used with the prize
 * still there, and prize taken. Extra0 is the coin slot and Extra1 the tray; using the coin turns
 * the first collider off and the second on.
 */
#include "Scripts/Gimmick/Lodge/VendingCoinPanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {
    UseItem,           PlaySuccess, ColliderOff(Extra0), ColliderOn(Extra1), ColliderOn(Prize),
    RendererOn(Prize), Back,        Used(T::Yen100)};
// The prize needs both its collider and its renderer off, as it is made invisible rather than
// hidden.
constexpr PuzzleStep kRestore[] = {ColliderOn(Extra0), ColliderOff(Extra1), ColliderOff(Prize),
                                   RendererOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), ColliderOn(Extra1),
                                         RendererOn(Prize), ColliderOff(Extra0)};
// Differs from kRestoreSolved only in leaving out the prize's collider and renderer, so a taken
// prize does not reappear.
constexpr PuzzleStep kRestorePrizeTaken[] = {ColliderOn(Extra1), ColliderOff(Extra0),
                                             ColliderOff(Own)};
// Yen100 decides whether the panel is solved; TalismanCircleLeft decides which solved look
// applies.
constexpr PrizeUseRules kRules{
    {{kSolve, kRestore, SolvedByUse(T::Yen100), kRestoreSolved}, T::Yen100},
    T::TalismanCircleLeft,
    kRestorePrizeTaken};
}  // namespace

void VendingCoinPanel::Describe(ClassBuilder<VendingCoinPanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    c.Field("coinCollision", &VendingCoinPanel::coinCollision).Required();
    c.Field("talismanCollision", &VendingCoinPanel::talismanCollision).Required();
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(VendingCoinPanel)

VendingCoinPanel::VendingCoinPanel() : PrizeUsePanel(kRules) {}
