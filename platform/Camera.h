#pragma once

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// A perspective camera looking along its object's +z.
class Camera : public Component {
  public:
    static const char* ClassName() { return "Camera"; }
    static void Describe(ClassBuilder<Camera>& c);

    bool enabled = true;
    float fieldOfView = 60.0f;  // vertical, degrees
    // The field of view spans the reference screen's height (844 dp) at the screen's scale,
    // about the middle of the game's area, as the canvases are scaled; off, it spans the
    // screen's own height (a fixture drawn at a size of its own).
    bool scaleWithScreen = true;
    float nearClip = 0.05f;
    float farClip = 200.0f;
    // The scene's main camera (one per scene).
    bool isMain = false;
    // Cameras higher up draw over lower ones; the renderer draws the top active one.
    int depth = 0;
};
