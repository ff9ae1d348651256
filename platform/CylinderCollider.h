#pragma once

#include "platform/BoxCollider.h"

template <class T>
class ClassBuilder;

// A tap target shaped as the cylinder that fills the collider's box (axis along y), so a tap
// beside a round can or log, inside its box, passes by. Enabled and disabled as a box collider.
class CylinderCollider : public BoxCollider {
  public:
    CylinderCollider() : BoxCollider(Shape::Cylinder) {}
    static const char* ClassName() { return "CylinderCollider"; }
    static void Describe(ClassBuilder<CylinderCollider>& c);
};
