#pragma once

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Anything that draws. Switching it off hides the object without deactivating it.
class Renderer : public Component {
  public:
    static const char* ClassName() { return "Renderer"; }
    static void Describe(ClassBuilder<Renderer>& c);

    bool enabled = true;
};
