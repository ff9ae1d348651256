#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The lodge chest: five buttons numbered one to three.
// It counts as solved once its prize, the SSD, has been taken.
class ChestLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "ChestLodgePanel"; }
    static void Describe(ClassBuilder<ChestLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, One, Two, Three, Max };

    ChestLodgePanel();
};
