#pragma once

#include "Scripts/Gimmick/Lodge/NumberWheel.h"

// A number wheel of the left cupboard's lock.
class CupboardLeftNumber : public NumberWheel {
  public:
    static const char* ClassName() { return "CupboardLeftNumber"; }
    static void Describe(ClassBuilder<CupboardLeftNumber>& c);
};
