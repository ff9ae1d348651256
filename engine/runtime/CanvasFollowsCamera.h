#pragma once

#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Keeps a camera-drawn canvas where its render camera stands, facing the way it looks, so
// that the scene objects under the canvas (the zoom view's item) stay in front of whichever
// camera draws it as the player turns and opens close-ups. Without it they stay where the
// scene put them in the world.
//
// The objects are sized for a camera of `fieldOfView`: a close-up's narrower camera would draw
// them larger than the panel around them, over its close button. Through any other camera the
// canvas is scaled about the point `depth` ahead on the camera's axis (where they stand), so
// that they keep their size on screen. A fieldOfView of 0 leaves them at the camera's own.
class CanvasFollowsCamera : public Behaviour {
  public:
    static const char* ClassName() { return "CanvasFollowsCamera"; }
    static void Describe(ClassBuilder<CanvasFollowsCamera>& c);

    float fieldOfView = 0.0f;  // degrees, as Camera's
    float depth = 0.0f;        // m ahead of the camera

    void Start() override;
    void Update() override;

  private:
    void Follow();
};
