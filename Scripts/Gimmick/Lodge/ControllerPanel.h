#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The game controller: A, B, X and Y. It takes no press until the TV remote has been used on the
// TV; solving shows its reward and is saved.
class ControllerPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "ControllerPanel"; }
    static void Describe(ClassBuilder<ControllerPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t A = 0, B = 1, X = 2, Y = 3;

    ControllerPanel();
};
