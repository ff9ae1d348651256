#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The computer: the SSD goes in, and the screen and the drive in its bay show.
class PCLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "PCLodgePanel"; }
    static void Describe(ClassBuilder<PCLodgePanel>& c);

    GameObject* tape = nullptr;  // the lit screen, shown once the drive is in
    GameObject* SSD = nullptr;   // the drive in its bay

    PCLodgePanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? tape : which == 1 ? SSD : nullptr;
    }
};
