#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The bedroom chest: six buttons of blue, green and red.
// It counts as solved once its prize, the BitLodge, has been taken.
class ChestBedRoomPanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "ChestBedRoomPanel"; }
    static void Describe(ClassBuilder<ChestBedRoomPanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Blue, Green, Red, Max };

    ChestBedRoomPanel();
};
