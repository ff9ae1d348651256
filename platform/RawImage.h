#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A UI rectangle showing a texture.
class RawImage : public Component {
  public:
    static const char* ClassName() { return "RawImage"; }
    static void Describe(ClassBuilder<RawImage>& c);

    bool enabled = true;
    Picture texture;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Takes the taps that land on it (an overlay, a panel's backdrop), so nothing behind it
    // gets them; false for a picture that only decorates.
    bool raycastTarget = true;
};
