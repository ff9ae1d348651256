#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The closet's panel: left, centre and right buttons. Solving shows the shelf with the vacuum
// cleaner; it counts as solved once the cleaner has been taken.
class ClosetLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "ClosetLodgePanel"; }
    static void Describe(ClassBuilder<ClosetLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Left = 0, Center = 1, Right = 2;

    ClosetLodgePanel();
};
