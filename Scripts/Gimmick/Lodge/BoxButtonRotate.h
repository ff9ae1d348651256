#pragma once

#include "Scripts/Gimmick/Lodge/RotatingButton.h"

// A button of the box lock: eight positions, 45 degrees apart.
class BoxButtonRotate : public RotatingButton {
  public:
    static const char* ClassName() { return "BoxButtonRotate"; }
    static void Describe(ClassBuilder<BoxButtonRotate>& c);

    BoxButtonRotate() : RotatingButton(45.0f, 8) {}
};
