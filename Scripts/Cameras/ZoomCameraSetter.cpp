/*
 * Turns a tap on furniture into a close-up: both tap operations hand this object's camera to the
 * shared CameraManager, and one then runs the scene's follow-up events.
 */
#include "Scripts/Cameras/ZoomCameraSetter.h"

#include "Scripts/Cameras/CameraManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

ZoomCameraSetter* ZoomCameraSetter::instance = nullptr;

void ZoomCameraSetter::Describe(ClassBuilder<ZoomCameraSetter>& c) {
    c.Field("zoomCamera", &ZoomCameraSetter::zoomCamera).Required();
    c.Field("ClearedAction", &ZoomCameraSetter::ClearedAction);
    c.Field("birdzoomcount", &ZoomCameraSetter::birdzoomcount);
    c.Field("BirdAction", &ZoomCameraSetter::BirdAction);
    c.Operation("OnClickObj", &ZoomCameraSetter::OnClickObj);
    c.Operation("OnClickObjPlayAnim", &ZoomCameraSetter::OnClickObjPlayAnim);
    c.OpensView("OnClickObj", &ZoomCameraSetter::zoomCamera);
    c.OpensView("OnClickObjPlayAnim", &ZoomCameraSetter::zoomCamera);
}
REGISTER_CLASS(ZoomCameraSetter)

void ZoomCameraSetter::Start() {
    zoomCamera->gameObject().SetActive(false);
}

void ZoomCameraSetter::OnClickObj() {
    // The instance is used unchecked, so a CameraManager must have registered itself before the
    // first tap.
    CameraManager::instance->SetZoomCamera(zoomCamera);
}

void ZoomCameraSetter::OnClickObjPlayAnim() {
    CameraManager::instance->SetZoomCamera(zoomCamera);
    // Invoked last, so its handlers run once SetZoomCamera has returned.
    ClearedAction.Invoke();
}
