#pragma once

#include "platform/BoxCollider.h"

template <class T>
class ClassBuilder;

// A tap target shaped as the wedge that fills the collider's box (as WedgeRenderer draws it),
// so a tap over the slope passes by. Enabled and disabled as a box collider.
class WedgeCollider : public BoxCollider {
  public:
    WedgeCollider() : BoxCollider(Shape::Wedge) {}
    static const char* ClassName() { return "WedgeCollider"; }
    static void Describe(ClassBuilder<WedgeCollider>& c);
};
