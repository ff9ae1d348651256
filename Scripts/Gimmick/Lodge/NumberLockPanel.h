#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Scripts/Gimmick/Lodge/CombinationLockPanel.h"
#include "Scripts/Gimmick/Lodge/NumberWheel.h"

// A lock of number wheels of class Wheel, in answer order.
template <class Wheel>
class NumberLockPanel : public CombinationLockPanel {
  public:
    std::vector<std::int32_t> correctAnswer;
    std::vector<Wheel*> BoxPalauNiumner;

    bool CheckClear() const override {
        if (BoxPalauNiumner.size() != correctAnswer.size()) return false;
        for (std::size_t i = 0; i < correctAnswer.size(); ++i) {
            const NumberWheel* wheel = BoxPalauNiumner[i];
            if (!wheel || wheel->number != correctAnswer[i]) return false;
        }
        return true;
    }

  protected:
    NumberLockPanel(const PuzzleRules& rules, std::span<const std::int32_t> answer)
        : CombinationLockPanel(rules), correctAnswer(answer.begin(), answer.end()) {}

    // The fields every number lock has, in their order; the door and fireplace locks add
    // their hint tracker after them.
    template <class T>
    static void DescribeNumberLock(ClassBuilder<T>& c, bool withHint) {
        InheritedField(c, "BoxPalauNiumner", &NumberLockPanel::BoxPalauNiumner).Required();
        InheritedField(c, "openBox", &PuzzlePanel::openBox);
        InheritedField(c, "item", &PuzzlePanel::item).Required();
        InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
        if (withHint) InheritedField(c, "hint", &PuzzlePanel::hint).Required();
        DescribeTest(c);
    }
};
