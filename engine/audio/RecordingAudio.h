#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

// Plays through another backend and remembers each one-shot cue as "PATH:CUE", so a window's
// script can print the sounds as a headless one does.
class RecordingAudio : public AudioBackend {
  public:
    explicit RecordingAudio(AudioBackend& inner) : inner_(inner) {}

    void PlayOneShot(AudioSource& source, const std::string& cue) override;
    void Play(AudioSource& source) override { inner_.Play(source); }
    void Stop(AudioSource& source) override { inner_.Stop(source); }
    bool IsPlaying(const AudioSource& source) const override { return inner_.IsPlaying(source); }
    void Forget(const AudioSource& source) override { inner_.Forget(source); }
    void Update() override { inner_.Update(); }

    // One-shots since the last call.
    std::vector<std::string> TakePlayed();

  private:
    AudioBackend& inner_;
    std::vector<std::string> played_;
};
