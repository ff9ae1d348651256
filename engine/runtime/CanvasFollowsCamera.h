#pragma once

#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Keeps a camera-drawn canvas where its render camera stands, facing the way it looks, so
// that the scene objects under the canvas (the zoom view's item) stay in front of whichever
// camera draws it as the player turns and opens close-ups. Without it they stay where the
// scene put them in the world.
class CanvasFollowsCamera : public Behaviour {
  public:
    static const char* ClassName() { return "CanvasFollowsCamera"; }
    static void Describe(ClassBuilder<CanvasFollowsCamera>& c);

    void Start() override;
    void Update() override;

  private:
    void Follow();
};
