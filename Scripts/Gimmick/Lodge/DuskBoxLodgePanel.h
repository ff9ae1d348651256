#pragma once

#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

// The dust box: the ball knocks its lid off, uncovering the cutter. Its ClearedAction runs when
// the ball is used, never at restore.
class DuskBoxLodgePanel : public PrizeUsePanel {
  public:
    static const char* ClassName() { return "DuskBoxLodgePanel"; }
    static void Describe(ClassBuilder<DuskBoxLodgePanel>& c);

    GameObject* futa = nullptr;  // the lid, knocked off

    DuskBoxLodgePanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? futa : nullptr; }
};
