#pragma once

#include "platform/Assets.h"
#include "platform/ClipPlayback.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;

// Plays one default clip, from its start, on request; stopping keeps the pose it has reached.
// A clip that is played out holds its last pose (or starts over, for a looping clip).
class Animation : public Component {
  public:
    static const char* ClassName() { return "Animation"; }
    static void Describe(ClassBuilder<Animation>& c);

    ClipRef clip;
    bool playAutomatically = false;  // plays when its scene (or clone) starts

    void Play();
    void Stop();
    bool IsPlaying() const { return playback.playing; }

    ClipPlayback playback;
};
