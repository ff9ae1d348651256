#pragma once

#include "Scripts/Gimmick/Lodge/CupboardLeftNumber.h"
#include "Scripts/Gimmick/Lodge/NumberLockPanel.h"

// The left cupboard's lock: three number wheels. It saves nothing; it counts as solved once
// its prize, the DriverLodge, has been taken.
class CupboardLeftLogePanel : public NumberLockPanel<CupboardLeftNumber> {
  public:
    static const char* ClassName() { return "CupboardLeftLogePanel"; }
    static void Describe(ClassBuilder<CupboardLeftLogePanel>& c);

    CupboardLeftLogePanel();
};
