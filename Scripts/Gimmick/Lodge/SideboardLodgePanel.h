#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The sideboard's panel: short, middle and long buttons. Solving unlocks the knife; it counts as
// solved once the knife has been taken.
class SideboardLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "SideboardLodgePanel"; }
    static void Describe(ClassBuilder<SideboardLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Short = 0, Middle = 1, Long = 2;

    SideboardLodgePanel();
};
