#pragma once

#include "platform/Component.h"

class Camera;

template <class T>
class ClassBuilder;

// The root of a UI tree. UI under it is drawn over the world in file order.
class Canvas : public Component {
  public:
    static const char* ClassName() { return "Canvas"; }
    static void Describe(ClassBuilder<Canvas>& c);

    // The camera that draws this canvas (the zoom view follows the current camera).
    Camera* renderCamera = nullptr;
    int sortOrder = 0;
    // Laid out over the whole safe area of the screen, the banner strips included (the
    // engine's own overlays); the game's canvases leave those strips free.
    bool fullScreen = false;
    // Laid out in reference dp and drawn at the screen's scale (ScreenFrame); off, one
    // reference dp is one dp of the screen.
    bool scaleWithScreen = true;
    // Part of the world its camera shows (a close-up's buttons and plaques): laid out on the
    // game's area as any canvas, it moves with the world when the player pans a view taller
    // than the screen, so it stays with what it stands on.
    bool withWorld = false;
};
