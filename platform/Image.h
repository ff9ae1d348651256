#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A UI picture. With no picture it draws its colour as a plain rectangle (unless color alpha 0
// or fillWhenEmpty is off).
class Image : public Component {
  public:
    static const char* ClassName() { return "Image"; }
    static void Describe(ClassBuilder<Image>& c);

    bool enabled = true;
    Picture sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Takes the taps that land on it (an overlay, a panel's backdrop), so nothing behind it
    // gets them; false for a picture that only decorates.
    bool raycastTarget = true;
    // False for an image that shows nothing while it has no picture, such as an empty slot's
    // icon, so the slot's own picture shows through.
    bool fillWhenEmpty = true;
};
