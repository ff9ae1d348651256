#pragma once

#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"

// The family of locks opened by turning wheels: number wheels, letter wheels and rotating
// buttons, each its own small behaviour. A wheel's tap turns the wheel and then, in the same
// tap's bindings, calls OnClickButton here, which tests the whole combination and opens the
// lock when every wheel stands on its answer. The test runs on every tap, solved or not: a
// wheel turned through a full cycle back onto the answer opens the lock again.
class CombinationLockPanel : public PuzzlePanel {
  public:
    void OnClickButton();
    // Whether every wheel shows its answer.
    virtual bool CheckClear() const = 0;

  protected:
    explicit CombinationLockPanel(const PuzzleRules& rules) : PuzzlePanel(rules, {}) {}

    template <class T>
    static void DescribeTest(ClassBuilder<T>& c) {
        InheritedOperation(c, "OnClickButton", &CombinationLockPanel::OnClickButton);
    }
};
