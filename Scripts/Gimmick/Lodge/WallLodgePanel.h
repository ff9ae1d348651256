#pragma once

#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

// The wall: the axe breaks it open, and the rifle hidden in it can be taken.
class WallLodgePanel : public PrizeUsePanel {
  public:
    static const char* ClassName() { return "WallLodgePanel"; }
    static void Describe(ClassBuilder<WallLodgePanel>& c);

    GameObject* wall = nullptr;         // the whole wall
    GameObject* wallBrocken = nullptr;  // the broken wall

    WallLodgePanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? wall : which == 1 ? wallBrocken : nullptr;
    }
};
