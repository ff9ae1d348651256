#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"
#include "Scripts/Items/Item.h"

// What a sequence panel adds to its puzzle rules: the answer (its length is N), whether a
// press sounds, and an item that must have been used before the panel takes any press.
struct SequenceRules {
    PuzzleRules panel;
    std::span<const std::int32_t> answer;
    bool pressSound = true;
    std::optional<Item::Type> needsUsedItem = std::nullopt;
};

// The family of panels opened by pressing buttons in one fixed order. Each button sends one
// value; the panel matches it against the next value of its answer. A wrong press ends the
// attempt, and counts as the first press of the next one when it equals the answer's first
// value (only the first: no longer tail of the presses is looked for).
class SequencePanel : public PuzzlePanel {
  public:
    // Kept the length of the answer: the values pressed in this attempt, by position.
    std::vector<std::int32_t> continuousInput;
    std::int32_t currentInputPosition = 0;
    std::int32_t m = 0;  // answer values matched in this attempt
    std::vector<std::int32_t> correctAnswer;
    bool doesContinuousInput = false;  // solved in this scene; every press is ignored

    void OnContinuosInputButton(int inputType);

  protected:
    explicit SequencePanel(const SequenceRules& rules);
    void CloseInput() override { doesContinuousInput = true; }

    // The press operation, which every member binds to its buttons.
    template <class T>
    static void DescribePress(ClassBuilder<T>& c) {
        InheritedOperation(c, "OnContinuosInputButton", &SequencePanel::OnContinuosInputButton);
    }

  private:
    const SequenceRules& sequence_;
};
