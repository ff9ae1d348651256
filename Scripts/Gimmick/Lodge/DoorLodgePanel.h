#pragma once

#include "Scripts/Gimmick/Lodge/DoorLodgeNumber.h"
#include "Scripts/Gimmick/Lodge/NumberLockPanel.h"

// The sofa-side door's lock: six number wheels. Solving opens the door, and is saved.
class DoorLodgePanel : public NumberLockPanel<DoorLodgeNumber> {
  public:
    static const char* ClassName() { return "DoorLodgePanel"; }
    static void Describe(ClassBuilder<DoorLodgePanel>& c);

    DoorLodgePanel();
};
