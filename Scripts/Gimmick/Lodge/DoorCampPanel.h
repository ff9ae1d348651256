#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The camp door's lock: white, pink and brown buttons. Solving opens the door, and is saved.
class DoorCampPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "DoorCampPanel"; }
    static void Describe(ClassBuilder<DoorCampPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t White = 0, Pink = 1, Brown = 2;

    DoorCampPanel();
};
