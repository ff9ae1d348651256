#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The clog box: five buttons of arrows; its opening look is rebuilt at restore by its
// ClearedAction.
// It counts as solved once its prize, the Ball, has been taken.
class ClogBoxLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "ClogBoxLodgePanel"; }
    static void Describe(ClassBuilder<ClogBoxLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Left, Top, Right, Bottom, Max };

    ClogBoxLodgePanel();
};
