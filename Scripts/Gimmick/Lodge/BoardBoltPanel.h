#pragma once

#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

// The bolted board: the spanner takes it off, uncovering the scoop behind it, and takes the
// player out of the close-up.
class BoardBoltPanel : public PrizeUsePanel {
  public:
    static const char* ClassName() { return "BoardBoltPanel"; }
    static void Describe(ClassBuilder<BoardBoltPanel>& c);

    GameObject* futa = nullptr;  // the board, taken off

    BoardBoltPanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? futa : nullptr; }
};
