#pragma once

#include "Scripts/Gimmick/Lodge/RotationLockPanel.h"
#include "Scripts/Gimmick/Lodge/SmallBoxRotate.h"

// The small box lock: five buttons that turn in quarters. It saves nothing; it counts as solved
// once its prize, the NipperLodge, has been taken.
class SmallBoxLodgePanel : public RotationLockPanel<SmallBoxRotate> {
  public:
    static const char* ClassName() { return "SmallBoxLodgePanel"; }
    static void Describe(ClassBuilder<SmallBoxLodgePanel>& c);

    SmallBoxLodgePanel();
};
