#pragma once

#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"

// The treasure chest: it takes the two talismans, the circle and the square, one a tap and in
// either order; each shows its piece in the lid and is saved at once, in silence. With both in
// place it opens: the success sound, the camera back, the safe closed to taps and its prize
// unlocked. Its restore reads the two used flags itself, not whether its prize was taken.
class TreasureChestPanel : public PuzzlePanel {
  public:
    static const char* ClassName() { return "TreasureChestPanel"; }
    static void Describe(ClassBuilder<TreasureChestPanel>& c);

    GameObject* jewely = nullptr;         // shown while the circle talisman is in place
    GameObject* cube = nullptr;           // shown while the square talisman is in place
    GameObject* safeCollision = nullptr;  // its collider goes off when the chest opens

    TreasureChestPanel();

    void OnClick();
    void RestoreLook() override;

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? jewely : which == 1 ? cube : which == 2 ? safeCollision : nullptr;
    }
};
