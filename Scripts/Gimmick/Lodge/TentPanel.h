#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The tent: six buttons of short, middle and long bars. Opening it also takes its door away and
// unlocks the tongs' place behind it.
// It counts as solved once its prize, the SplittingAxe, has been taken.
class TentPanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "TentPanel"; }
    static void Describe(ClassBuilder<TentPanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Short, Middle, Long, Max };

    GameObject* tentDoor = nullptr;       // shown while the tent is closed
    GameObject* tongCollision = nullptr;  // its collider comes on when the tent opens

    TentPanel();

  protected:
    GameObject* Extra(int which) const override {
        return which == 0 ? tentDoor : which == 1 ? tongCollision : nullptr;
    }
};
