#pragma once

#include <functional>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A tap binding into engine code: what the engine's own overlays (an advertisement's close
// button, the rating dialog's stars) do when a player taps them. Their Clickable binds Run.
class TapCallback : public Component {
  public:
    static const char* ClassName() { return "TapCallback"; }
    static void Describe(ClassBuilder<TapCallback>& c);

    std::function<void()> action;
    void Run() {
        if (action) action();
    }
};
