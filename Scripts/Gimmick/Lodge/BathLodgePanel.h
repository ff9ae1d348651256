#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The bath's panel: its buttons are the sizes of the taps. Solving fills the bath and brings up
// the talisman's right half; it counts as solved once that half has been taken.
class BathLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "BathLodgePanel"; }
    static void Describe(ClassBuilder<BathLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Six = 0, Eight = 1, Ten = 2;

    GameObject* water = nullptr;  // shown by the solution

    BathLodgePanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? water : nullptr; }
};
