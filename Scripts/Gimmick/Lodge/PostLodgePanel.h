#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

// The post: five buttons of orange, red, yellow and purple.
// It counts as solved once its prize, the TalismanSquareLeft, has been taken.
class PostLodgePanel : public SymbolDialPanel {
  public:
    static const char* ClassName() { return "PostLodgePanel"; }
    static void Describe(ClassBuilder<PostLodgePanel>& c);

    // The symbols of its buttons; Nothing is the blank one and Max is never shown.
    enum class Mark : std::int32_t { Nothing, Orange, Red, Yellow, Purple, Max };

    PostLodgePanel();
};
