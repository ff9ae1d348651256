#include "Scripts/ScreenShotCapturer.h"

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/ScreenCapture.h"

void ScreenShotCapturer::Describe(ClassBuilder<ScreenShotCapturer>& c) {
    c.Operation("CaptureScreenShot", &ScreenShotCapturer::CaptureScreenShot);
}
REGISTER_CLASS(ScreenShotCapturer)

void ScreenShotCapturer::Update() {
    if (Input::SpaceKeyDown()) CaptureScreenShot("ScreenShot.png");
}

void ScreenShotCapturer::CaptureScreenShot(const std::string& filePath) {
    ScreenCapture::CaptureScreenshot(filePath);
}
