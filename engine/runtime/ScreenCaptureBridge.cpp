// ScreenCapture, routed to the current Engine's host.
#include "engine/runtime/Engine.h"
#include "platform/ScreenCapture.h"

namespace ScreenCapture {
void CaptureScreenshot(const std::string& filePath) {
    std::string error;
    if (!Engine::Current().CaptureScreen(filePath, error))
        Engine::Current().Log(LogLevel::Error,
                              "screen capture to " + filePath + " failed: " + error);
}
}  // namespace ScreenCapture
