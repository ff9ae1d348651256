/*
 * Finds the setter that opens a camera, recursively opens the close-up holding that setter, then
 * activates hidden ancestors and zooms in. Depth and shown objects accumulate across the
 * recursion, so the destructor can back out of each zoom before hiding.
 */
#include "support/CloseUpOpened.h"

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"

CloseUpOpened::CloseUpOpened(PuzzleRoom& room, Camera& camera) : room_(room) {
    Open(camera);
}

CloseUpOpened::~CloseUpOpened() {
    for (int i = 0; i < depth_; ++i) CameraManager::instance->OnBack();
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) (*it)->SetActive(false);
    room_.Frame();
}

void CloseUpOpened::Open(Camera& camera) {
    const ZoomCameraSetter* opener = nullptr;
    for (Behaviour* b : room_.engine().Behaviours())
        if (auto* s = dynamic_cast<ZoomCameraSetter*>(b); s && s->zoomCamera == &camera) {
            opener = s;
            break;
        }
    if (opener) {
        // Only the nearest non-main camera is opened here; the recursive call finds any farther
        // out.
        for (GameObject* o = &opener->gameObject(); o; o = o->Parent())
            if (auto* holder = o->GetComponent<Camera>(); holder && !holder->isMain) {
                Open(*holder);
                break;
            }
        std::vector<GameObject*> hidden;
        for (GameObject* o = &opener->gameObject(); o && !o->GetComponent<Camera>();
             o = o->Parent())
            if (!o->ActiveSelf()) hidden.push_back(o);
        // The walk collected inner objects first, so reversing it shows outer ones first; the
        // destructor hides them in the opposite order.
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) (*it)->SetActive(true);
        shown_.insert(shown_.end(), hidden.rbegin(), hidden.rend());
        room_.Frame();  // what was shown first activates (a close-up's camera starts closed)
    }
    CameraManager::instance->SetZoomCamera(&camera);
    ++depth_;
    room_.Frame();
}
