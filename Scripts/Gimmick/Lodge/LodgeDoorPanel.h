#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The lodge door's lock: left, centre and right buttons. Solving opens the door, and is saved.
class LodgeDoorPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "LodgeDoorPanel"; }
    static void Describe(ClassBuilder<LodgeDoorPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Left = 0, Center = 1, Right = 2;

    LodgeDoorPanel();
};
