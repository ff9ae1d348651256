#pragma once

#include <string>

class AudioSource;

// The sound backend behind every AudioSource: OpenAL on desktop and web, a silent recorder
// headless and when no device opens.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void PlayOneShot(AudioSource& source, const std::string& cue) = 0;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // The source's object is going away.
    virtual void Forget(const AudioSource& source) { (void)source; }
    // Called once a frame on the main thread.
    virtual void Update() {}
};
