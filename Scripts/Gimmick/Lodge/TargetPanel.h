#pragma once

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// The shooting target: the rifle knocks it down and what it held can be taken.
class TargetPanel : public ItemUsePanel {
  public:
    static const char* ClassName() { return "TargetPanel"; }
    static void Describe(ClassBuilder<TargetPanel>& c);

    TargetPanel();
};
