#include "Scripts/ScreenShotCapturer.h"

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/ScreenCapture.h"

namespace {
// The game's pictures go into its data folder and nowhere else; tools that need another place
// have the capture command.
std::string FileNameInDataFolder(const BindingArg& arg) {
    const std::string& name = arg.stringValue;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return "\"" + name + "\" is not a file name in the data folder (no folders, no /)";
    return "";
}
}  // namespace

void ScreenShotCapturer::Describe(ClassBuilder<ScreenShotCapturer>& c) {
    c.Operation("CaptureScreenShot", &ScreenShotCapturer::CaptureScreenShot);
    c.CheckArgument("CaptureScreenShot", FileNameInDataFolder);
}
REGISTER_CLASS(ScreenShotCapturer)

void ScreenShotCapturer::Update() {
    if (Input::SpaceKeyDown()) CaptureScreenShot("ScreenShot.png");
}

void ScreenShotCapturer::CaptureScreenShot(const std::string& filePath) {
    ScreenCapture::CaptureScreenshot(filePath);
}
