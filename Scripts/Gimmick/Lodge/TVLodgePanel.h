#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The television: the remote turns it on, which also lets the game controller take presses.
class TVLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "TVLodgePanel"; }
    static void Describe(ClassBuilder<TVLodgePanel>& c);

    GameObject* tape = nullptr;  // the picture on the screen, shown once it is on

    TVLodgePanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? tape : nullptr; }
};
