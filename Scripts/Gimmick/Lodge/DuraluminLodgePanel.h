#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The duralumin case: six buttons that point left or right.
// It counts as solved once its prize, the GasBurner, has been taken.
class DuraluminLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "DuraluminLodgePanel"; }
    static void Describe(ClassBuilder<DuraluminLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Left, Right, Max };

    DuraluminLodgePanel();
};
