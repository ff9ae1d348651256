#pragma once

#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

// The vending machine: the coin goes in its slot, the talisman's left circle half drops into the
// tray, and the player leaves the close-up. Its own collider stays on for the rest of the scene
// (a later tap without a coin does nothing) and is off from the next start. The prize starts
// invisible rather than hidden. Its ClearedAction is there for the scene and never invoked.
class VendingCoinPanel : public PrizeUsePanel {
  public:
    static const char* ClassName() { return "VendingCoinPanel"; }
    static void Describe(ClassBuilder<VendingCoinPanel>& c);

    GameObject* coinCollision = nullptr;      // the coin slot, clickable until the coin is used
    GameObject* talismanCollision = nullptr;  // the tray, clickable once it is

    VendingCoinPanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? coinCollision : which == 1 ? talismanCollision : nullptr;
    }
};
