#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

// Plays nothing and remembers what it was asked to play, so headless scripts can check sounds.
class SilentAudio : public AudioBackend {
  public:
    struct Played {
        std::string objectPath;
        std::string cue;
    };

    void PlayOneShot(AudioSource& source, const std::string& cue) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    // One-shots since the last call.
    std::vector<Played> TakePlayed();

  private:
    std::vector<Played> played_;
    std::vector<const AudioSource*> playing_;
};
