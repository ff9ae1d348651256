#pragma once

#include "Scripts/Gimmick/Lodge/RotatingButton.h"

// A button of the small box lock: four positions, a quarter turn the other way apart.
class SmallBoxRotate : public RotatingButton {
  public:
    static const char* ClassName() { return "SmallBoxRotate"; }
    static void Describe(ClassBuilder<SmallBoxRotate>& c);

    SmallBoxRotate() : RotatingButton(-90.0f, 4) {}
};
