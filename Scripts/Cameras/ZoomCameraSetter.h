#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/EventList.h"

class Camera;

template <class T>
class ClassBuilder;

// On a piece of furniture that opens a close-up: a tap opens its camera on the camera stack.
class ZoomCameraSetter : public Behaviour {
  public:
    static const char* ClassName() { return "ZoomCameraSetter"; }
    static void Describe(ClassBuilder<ZoomCameraSetter>& c);

    static ZoomCameraSetter* instance;  // never set; nothing reads it

    Camera* zoomCamera = nullptr;
    EventList ClearedAction;            // after the close-up opens, by OnClickObjPlayAnim only
    int birdzoomcount = 0;              // set in the editor; no operation reads it
    std::vector<EventList> BirdAction;  // likewise

    // Every close-up camera starts closed.
    void Start() override;

    void OnClickObj();
    void OnClickObjPlayAnim();
};
