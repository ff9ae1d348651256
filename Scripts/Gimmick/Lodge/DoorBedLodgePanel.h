#pragma once

#include <string>
#include <vector>

#include "Scripts/Gimmick/Lodge/CombinationLockPanel.h"
#include "Scripts/Gimmick/Lodge/DoorBedLodgeStrings.h"

// The bedroom door's lock: four letter wheels that must spell PURE, each wheel tapped at least
// once (a label that shows the right letter from the start does not count). Solving opens the
// door, and is saved.
class DoorBedLodgePanel : public CombinationLockPanel {
  public:
    static const char* ClassName() { return "DoorBedLodgePanel"; }
    static void Describe(ClassBuilder<DoorBedLodgePanel>& c);

    // The answer's letters as 1-based places in the wheels' alphabet; the test reads the letters
    // themselves.
    std::string correctAnswer = "5,8,6,2,";
    std::vector<DoorBedLodgeStrings*> texts;  // in answer order

    DoorBedLodgePanel();
    bool CheckClear() const override;
};
