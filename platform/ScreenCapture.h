#pragma once

#include <string>

// The platform's screen capture.
namespace ScreenCapture {
// Writes a PNG of the frame on screen to filePath, which must end in ".png", replacing a
// regular file there (a folder, FIFO, device or link is refused and left as it is). A relative
// path is taken from the player's data folder. A failure is written to the debug log as an error.
void CaptureScreenshot(const std::string& filePath);
}  // namespace ScreenCapture
