#pragma once

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A soft dark patch on the floor under the object's renderer, so that it stands on the floor
// instead of floating: it lies at the bottom of the renderer's box, darkest at the footprint's
// edge and fading out over spread metres beyond it (round under a cylinder).
class ContactShade : public Component {
  public:
    static const char* ClassName() { return "ContactShade"; }
    static void Describe(ClassBuilder<ContactShade>& c);

    bool enabled = true;
    float strength = 0.5f;  // darkness at the footprint, 0 to 1
    float spread = 0.18f;
};
