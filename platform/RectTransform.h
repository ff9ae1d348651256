#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Placement of a UI element in the reference screen's dp (390x844; the layout scales them to the
// screen), relative to its parent rectangle (the canvas's area at the top). anchor is the point
// of the parent the element hangs from ((0,0) bottom left, (1,1) top right); pivot is the
// matching point of the element; offset moves it from there.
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

    // Where it stands on a compact area, if that differs: one wider than tall (a phone held
    // sideways, a desktop screen), or less tall than compactBelow (a short phone); the same
    // five fields, used when `compact` is set.
    bool compact = false;
    glm::vec2 compactAnchor{0.5f, 0.5f};
    glm::vec2 compactPivot{0.5f, 0.5f};
    glm::vec2 compactOffset{0.0f, 0.0f};
    glm::vec2 compactSize{100.0f, 100.0f};
    bool compactStretch = false;
    float compactBelow = 0.0f;
    // Takes the parent's whole width and keeps its own height (a strip along an edge).
    bool stretchWidth = false;
    // Shown only while the canvas's area is at least, or at most, this tall in reference dp
    // (0: no bound): how a short screen gives way. Left out, it is neither drawn nor tapped.
    float minAreaHeight = 0.0f;
    float maxAreaHeight = 0.0f;
};
