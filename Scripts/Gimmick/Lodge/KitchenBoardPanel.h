#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The kitchen board: six places on it. Solving opens it (its ClearedAction) and is saved; it
// makes no prize available.
class KitchenBoardPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "KitchenBoardPanel"; }
    static void Describe(ClassBuilder<KitchenBoardPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t LeftTop = 0, LeftCenter = 1, LeftBottom = 2, RightTop = 3,
                                  RightCenter = 4, RightBottom = 5;

    KitchenBoardPanel();
};
