#pragma once

#include <string>

#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Writes a capture of the screen to "ScreenShot.png" when the space key goes down (only where
// a keyboard is attached; it has no part in play).
class ScreenShotCapturer : public Behaviour {
  public:
    static const char* ClassName() { return "ScreenShotCapturer"; }
    static void Describe(ClassBuilder<ScreenShotCapturer>& c);

    void Update() override;
    void CaptureScreenShot(const std::string& filePath);
};
