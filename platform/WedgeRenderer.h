#pragma once

#include "platform/MeshRenderer.h"

template <class T>
class ClassBuilder;

// A lit wedge that fills the renderer's size box: full height at the back (+z), sloping down
// to nothing at the front edge (-z), the same across x (half a ridge roof, a ramp, a step).
// Its picture shows on the slope.
class WedgeRenderer : public MeshRenderer {
  public:
    static const char* ClassName() { return "WedgeRenderer"; }
    static void Describe(ClassBuilder<WedgeRenderer>& c);
};
