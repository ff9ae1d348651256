#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The cupboard's wire: the nippers cut its tape away and the screws behind it go out of reach.
class CupboardWirePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "CupboardWirePanel"; }
    static void Describe(ClassBuilder<CupboardWirePanel>& c);

    GameObject* tape = nullptr;            // the taped wire, removed by the nippers
    GameObject* ScrewCollision = nullptr;  // its collider goes off once the wire is cut

    CupboardWirePanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? tape : which == 1 ? ScrewCollision : nullptr;
    }
};
