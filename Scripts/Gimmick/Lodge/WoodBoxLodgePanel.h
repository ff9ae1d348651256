#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The wooden box: five buttons of blue, pink and blue-and-pink.
// It counts as solved once its prize, the SpanaLodge, has been taken.
class WoodBoxLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "WoodBoxLodgePanel"; }
    static void Describe(ClassBuilder<WoodBoxLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Blue, Pink, BluePink, Max };

    WoodBoxLodgePanel();
};
