#pragma once

#include "Scripts/Gimmick/Lodge/NumberWheel.h"

// A number wheel of the sofa-side door's lock.
class DoorLodgeNumber : public NumberWheel {
  public:
    static const char* ClassName() { return "DoorLodgeNumber"; }
    static void Describe(ClassBuilder<DoorLodgeNumber>& c);
};
