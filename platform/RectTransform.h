#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Placement of a UI element in dp, relative to its parent rectangle (the screen at the top).
// anchor is the point of the parent the element hangs from ((0,0) bottom left, (1,1) top right);
// pivot is the matching point of the element; offset moves it from there.
class RectTransform : public Component {
  public:
    static const char* ClassName() { return "RectTransform"; }
    static void Describe(ClassBuilder<RectTransform>& c);

    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    // Stretch to fill the parent rectangle (size and offset are then ignored).
    bool stretch = false;
};
