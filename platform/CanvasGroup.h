#pragma once

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Alpha for a whole UI subtree; the fade overlay drives it.
class CanvasGroup : public Component {
  public:
    static const char* ClassName() { return "CanvasGroup"; }
    static void Describe(ClassBuilder<CanvasGroup>& c);

    float alpha = 1.0f;
    // While false, taps pass through (a faded-out overlay must not swallow them).
    bool blocksTaps = true;
};
