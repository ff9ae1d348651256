#pragma once

#include "Scripts/Gimmick/Lodge/FireplaceNumber.h"
#include "Scripts/Gimmick/Lodge/NumberLockPanel.h"

// The fireplace's lock: four number wheels. Solving opens it, and is saved.
class FireplacePanel : public NumberLockPanel<FireplaceNumber> {
  public:
    static const char* ClassName() { return "FireplacePanel"; }
    static void Describe(ClassBuilder<FireplacePanel>& c);

    FireplacePanel();
};
