#pragma once

#include <string>

#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Plays one default clip. The engine records what it was told; clips are scene data.
class Animation : public Component {
  public:
    static const char* ClassName() { return "Animation"; }
    static void Describe(ClassBuilder<Animation>& c);

    std::string clip;
    bool isPlaying = false;
    int playCount = 0;

    void Play() {
        isPlaying = true;
        ++playCount;
    }
    void Stop() { isPlaying = false; }
};
