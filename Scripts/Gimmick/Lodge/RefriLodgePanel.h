#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The refrigerator's lock: five numbered buttons. Solving opens it (its ClearedAction) and is
// saved; it makes no prize available.
class RefriLodgePanel : public SequencePanel {
  public:
    static const char* ClassName() { return "RefriLodgePanel"; }
    static void Describe(ClassBuilder<RefriLodgePanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t One = 0, Two = 1, Three = 2, Four = 3, Five = 4;

    RefriLodgePanel();
};
