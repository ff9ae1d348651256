#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The bathroom door's lock: buttons one, two and three. Solving opens the door, and is saved.
class DoorBathLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "DoorBathLodgePanel"; }
    static void Describe(ClassBuilder<DoorBathLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t One = 0, Two = 1, Three = 2;

    DoorBathLodgePanel();
};
