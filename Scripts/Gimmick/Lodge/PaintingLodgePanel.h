#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The painting: the driver bit takes its screwed cover off, which takes the player out of the
// close-up. Its ClearedAction is there for the scene and never invoked.
class PaintingLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "PaintingLodgePanel"; }
    static void Describe(ClassBuilder<PaintingLodgePanel>& c);

    GameObject* futa = nullptr;            // the cover, removed
    GameObject* ScrewCollision = nullptr;  // its collider goes off once the cover is off

    PaintingLodgePanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? futa : which == 1 ? ScrewCollision : nullptr;
    }
};
