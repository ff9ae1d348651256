/*
 * Opens the bedroom door when four letter wheels spell the answer. Each DoorBedLodgeStrings wheel
 * records its own choice in textanswer, and CheckClear compares those choices with kLetters
 * without changing anything. Solving saves DoorBedLodgeGImmick, which brings the door back open at
 * restore.
 */
#include "Scripts/Gimmick/Lodge/DoorBedLodgePanel.h"

#include <array>
#include <string_view>

namespace {
using namespace PuzzleSteps;
using H = Hint::HintFlag;
using F = SaveManager::Flag;

constexpr std::array<std::string_view, 4> kLetters = {"P", "U", "R", "E"};
constexpr PuzzleStep kSolve[] = {ColliderOn(Prize),
                                 Cleared,
                                 PlaySuccess,
                                 Back,
                                 ColliderOff(Own),
                                 Checkpoint(H::HintDoorCardboard),
                                 Flag(F::DoorBedLodgeGImmick)};
constexpr PuzzleStep kRestore[] = {ColliderOff(Prize)};
constexpr PuzzleStep kRestoreSolved[] = {ColliderOff(Own), ColliderOn(Prize), Cleared};
constexpr PuzzleRules kRules{kSolve, kRestore, SolvedByFlag(F::DoorBedLodgeGImmick),
                             kRestoreSolved};
}  // namespace

void DoorBedLodgePanel::Describe(ClassBuilder<DoorBedLodgePanel>& c) {
    c.Field("texts", &DoorBedLodgePanel::texts).Required();
    InheritedField(c, "openBox", &PuzzlePanel::openBox);
    InheritedField(c, "item", &PuzzlePanel::item).Required();
    InheritedField(c, "hint", &PuzzlePanel::hint).Required();
    InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
    DescribeTest(c);
}
REGISTER_CLASS(DoorBedLodgePanel)

DoorBedLodgePanel::DoorBedLodgePanel() : CombinationLockPanel(kRules) {}

// Wheels are matched by position, so texts must be bound in the order P, U, R, E. The right
// letters in another order, such as U, P, R, E, fail at i = 0.
bool DoorBedLodgePanel::CheckClear() const {
    // Too few or too many bound wheels keep the lock shut, and equal sizes make texts[i] valid in
    // the loop.
    if (texts.size() != kLetters.size()) return false;
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const DoorBedLodgeStrings* wheel = texts[i];
        // A wheel never tapped has chosen no letter.
        if (!wheel || !wheel->textanswer || *wheel->textanswer != kLetters[i]) return false;
    }
    return true;
}
