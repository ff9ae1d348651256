#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The cardboard box: the cutter knife slits off its taped cover.
class CardboardPanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "CardboardPanel"; }
    static void Describe(ClassBuilder<CardboardPanel>& c);

    GameObject* futa = nullptr;  // the taped cover, cut away

    CardboardPanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? futa : nullptr; }
};
