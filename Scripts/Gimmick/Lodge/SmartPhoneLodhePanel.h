#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The tablet stand: the phone goes on it and the tablet's picture shows. It has no ClearedAction.
class SmartPhoneLodhePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "SmartPhoneLodhePanel"; }
    static void Describe(ClassBuilder<SmartPhoneLodhePanel>& c);

    GameObject* iPad = nullptr;  // shown once the phone is in place

    SmartPhoneLodhePanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? iPad : nullptr; }
};
