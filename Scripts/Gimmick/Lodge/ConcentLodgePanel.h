#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The wall socket: the charger is plugged in, which takes the player out of the close-up and
// puts the screws beside it out of reach. Its ClearedAction is there for the scene and never
// invoked.
class ConcentLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "ConcentLodgePanel"; }
    static void Describe(ClassBuilder<ConcentLodgePanel>& c);

    GameObject* futa = nullptr;            // the charger in the socket, shown once plugged in
    GameObject* ScrewCollision = nullptr;  // its collider goes off once the charger is in

    ConcentLodgePanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? futa : which == 1 ? ScrewCollision : nullptr;
    }
};
