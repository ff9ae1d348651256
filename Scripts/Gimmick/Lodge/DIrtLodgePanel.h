#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The dirt on the floor: the vacuum cleaner takes it up and what lay under it can be taken. Its
// ClearedAction runs only when the scene restores it.
class DIrtLodgePanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "DIrtLodgePanel"; }
    static void Describe(ClassBuilder<DIrtLodgePanel>& c);

    GameObject* futa = nullptr;  // the dirt, cleaned away

    DIrtLodgePanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? futa : nullptr; }
};
