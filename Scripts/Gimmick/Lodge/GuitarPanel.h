#pragma once

#include <cstdint>

#include "Scripts/Gimmick/Lodge/SequencePanel.h"

// The guitar: its six strings are the buttons, and it makes no press sound of its own (the
// strings' GuitarSound plays). Solving takes the strings off and unlocks the talisman's right
// square half; it counts as solved once that half has been taken.
class GuitarPanel : public SequencePanel {
  public:
    static const char* ClassName() { return "GuitarPanel"; }
    static void Describe(ClassBuilder<GuitarPanel>& c);

    // The values its buttons send.
    static constexpr std::int32_t String1 = 0, String2 = 1, String3 = 2, String4 = 3, String5 = 4,
                                  String6 = 5;

    GameObject* strings = nullptr;  // hidden by the solution

    GuitarPanel();

  protected:
    GameObject* Extra(int which) const override { return which == 0 ? strings : nullptr; }
};
