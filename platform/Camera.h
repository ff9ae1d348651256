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
    float nearClip = 0.05f;
    float farClip = 200.0f;
    // The scene's main camera (one per scene).
    bool isMain = false;
    // Cameras higher up draw over lower ones; the renderer draws the top active one.
    int depth = 0;
};
