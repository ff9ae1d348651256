#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The cooler: five buttons of short, middle and long bars.
// It counts as solved once its prize, the SmartPhoneCharger, has been taken.
class CoolerLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "CoolerLodgePanel"; }
    static void Describe(ClassBuilder<CoolerLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Short, Middle, Long, Max };

    CoolerLodgePanel();
};
