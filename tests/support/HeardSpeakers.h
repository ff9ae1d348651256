#pragma once

#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"

// Speakers for the tests of sound opened late, saying what reached them: "cue OBJECT CUE",
// "play OBJECT", "update".
class HeardSpeakers : public SilentAudio {
  public:
    explicit HeardSpeakers(std::vector<std::string>& heard) : heard_(heard) {}
    void PlayOneShot(AudioSource& source, const std::string& cue) override {
        heard_.push_back("cue " + source.gameObject().name + " " + cue);
    }
    void Play(AudioSource& source) override {
        heard_.push_back("play " + source.gameObject().name);
        SilentAudio::Play(source);
    }
    void Update() override { heard_.push_back("update"); }

  private:
    std::vector<std::string>& heard_;
};
