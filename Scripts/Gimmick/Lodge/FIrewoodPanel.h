#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The firewood: the gas burner lights it, and its fire and three plumes of smoke show.
class FIrewoodPanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "FIrewoodPanel"; }
    static void Describe(ClassBuilder<FIrewoodPanel>& c);

    GameObject* tape = nullptr;    // the fire, shown once lit
    GameObject* smoke = nullptr;   // shown once lit
    GameObject* smoke2 = nullptr;  // shown once lit
    GameObject* smoke3 = nullptr;  // shown once lit

    FIrewoodPanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0   ? tape
               : which == 1 ? smoke
               : which == 2 ? smoke2
               : which == 3 ? smoke3
                            : nullptr;
    }
};
