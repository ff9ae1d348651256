#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The hut door's lock: yellow, black and green buttons, in the order the lantern lights them.
// Solving opens the door, and is saved.
class HutDoorPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "HutDoorPanel"; }
    static void Describe(ClassBuilder<HutDoorPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Yellow = 0, Black = 1, Green = 2;

    HutDoorPanel();
};
