#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The TV board's panel: small, normal and big buttons. Solving unlocks the iPhone; it counts
// as solved once the iPhone has been taken.
class BoardLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "BoardLodgePanel"; }
    static void Describe(ClassBuilder<BoardLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Small = 0, Normal = 1, Big = 2;

    BoardLodgePanel();
};
