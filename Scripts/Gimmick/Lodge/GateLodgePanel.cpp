/*
 * Opens the lodge gate when it is tapped with the key selected.
 */
#include "Scripts/Gimmick/Lodge/GateLodgePanel.h"

#include "platform/Registry.h"

namespace {
using namespace PuzzleSteps;
using T = Item::Type;

constexpr PuzzleStep kSolve[] = {UseItem, PlaySuccess, ColliderOff(Own), Cleared};
// The empty tables and NeverSolved leave restore with nothing to do, which fits a kSolve that has
// no Used, Flag or Checkpoint step.
constexpr ItemUseRules kRules{{kSolve, {}, NeverSolved, {}}, T::Key};
}  // namespace

void GateLodgePanel::Describe(ClassBuilder<GateLodgePanel>& c) {
    InheritedField(c, "onTV", &PuzzlePanel::openBox);
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeClick(c);
}
REGISTER_CLASS(GateLodgePanel)

GateLodgePanel::GateLodgePanel() : ItemUsePanel(kRules) {}
