#pragma once

#include <string>

// The platform's screen capture.
namespace ScreenCapture {
// Writes a PNG of the frame on screen to filePath, replacing any file there. A relative path is
// taken from the player's data folder. A failure is written to the debug log as an error.
void CaptureScreenshot(const std::string& filePath);
}  // namespace ScreenCapture
