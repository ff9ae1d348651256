#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;

// An object's sound source: one-shot cues, or one looping clip (the music).
class AudioSource : public Component {
  public:
    static const char* ClassName() { return "AudioSource"; }
    static void Describe(ClassBuilder<AudioSource>& c);

    SoundCue clip;
    bool loop = false;
    bool playOnStart = false;
    float volume = 1.0f;

    void PlayOneShot(const SoundCue& cue);
    void Play();
    void Stop();
    bool IsPlaying() const;
};
