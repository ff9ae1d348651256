#pragma once

#include "platform/Behaviour.h"

class Engine;
class GameObject;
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
//
// With a `panel` (a UI rectangle of the canvas) and a `stage` under it (the point the objects
// stand and turn about), the stage is put on the panel's middle as the screen lays the panel
// out, and where the panel has less room either way than `itemSize` (reference dp, the side
// of the square an object of the stage takes, a margin with it) the objects are drawn smaller
// to fit: a short screen's panel is lower than the upright one they are made for.
class CanvasFollowsCamera : public Behaviour {
  public:
    static const char* ClassName() { return "CanvasFollowsCamera"; }
    static void Describe(ClassBuilder<CanvasFollowsCamera>& c);

    float fieldOfView = 0.0f;  // degrees, as Camera's
    float depth = 0.0f;        // m ahead of the camera
    GameObject* panel = nullptr;
    GameObject* stage = nullptr;
    float itemSize = 0.0f;  // reference dp

    void Start() override;
    void Update() override;

    // Whether a panel that follows its camera is open: it owns the player's drags (they turn
    // what stands on its stage), so the world behind it does not pan.
    static bool PanelOpen(const Engine& engine);

  private:
    void Follow();
};
