#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The lodge gate: the key opens it, and its ClearedAction is the game's last effect. It saves
// nothing, so every scene start finds the gate shut and the key back in the box.
class GateLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "GateLodgePanel"; }
    static void Describe(ClassBuilder<GateLodgePanel>& c);

    GateLodgePanel();
};
