#pragma once

#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

// The patch of ground: the scoop digs it up, uncovering the coin buried in it.
class GroundPanel : public PrizeUsePanel {
  public:
    static const char* ClassName() { return "GroundPanel"; }
    static void Describe(ClassBuilder<GroundPanel>& c);

    GameObject* futa = nullptr;  // the earth, dug away

    GroundPanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? futa : nullptr; }
};
