#pragma once

#include "Scripts/Gimmick/Lodge/NumberWheel.h"

// A number wheel of the fireplace's lock.
class FireplaceNumber : public NumberWheel {
  public:
    static const char* ClassName() { return "FireplaceNumber"; }
    static void Describe(ClassBuilder<FireplaceNumber>& c);
};
