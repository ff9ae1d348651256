/*
 * Checks a lock by comparing each button's position counter with the answer entry at the same
 * index.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Scripts/Gimmick/Lodge/CombinationLockPanel.h"
#include "Scripts/Gimmick/Lodge/RotatingButton.h"

// A lock of five rotating buttons of class Button, in answer order; the answer is each
// button's position.
template <class Button>
class RotationLockPanel : public CombinationLockPanel {
  public:
    std::vector<Button*> shampoos;
    std::vector<std::int32_t> connectboots;

    bool CheckClear() const override {
        // Buttons come from the scene and the answer from the constructor, so a differing count
        // means unsolved, and past this check the loop can index both.
        if (shampoos.size() != connectboots.size()) return false;
        for (std::size_t i = 0; i < connectboots.size(); ++i) {
            const RotatingButton* button = shampoos[i];
            // An unset slot counts as wrong.
            if (!button || button->nowkettles != connectboots[i]) return false;
        }
        return true;
    }

  protected:
    // Copies the answer, so the span need not outlive the constructor.
    RotationLockPanel(const PuzzleRules& rules, std::span<const std::int32_t> answer)
        : CombinationLockPanel(rules), connectboots(answer.begin(), answer.end()) {}

    template <class T>
    static void DescribeButtons(ClassBuilder<T>& c) {
        InheritedField(c, "shampoos", &RotationLockPanel::shampoos).Required();
    }
};
