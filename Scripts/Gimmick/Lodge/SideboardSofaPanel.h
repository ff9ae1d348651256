#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The sideboard by the sofa: long, middle and short buttons (numbered the other way round from
// the lodge's sideboard). Solving unlocks the TV remote; it counts as solved once the remote has
// been taken.
class SideboardSofaPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "SideboardSofaPanel"; }
    static void Describe(ClassBuilder<SideboardSofaPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t Long = 0, Middle = 1, Short = 2;

    SideboardSofaPanel();
};
