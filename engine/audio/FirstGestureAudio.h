#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "platform/Audio.h"

// Sound that starts with the player's first gesture. A browser lets a page make sound only
// once the player has touched it, so the speakers are opened then, from inside that gesture;
// until then the game plays silently (cues are dropped, with no error), and music that was
// started meanwhile begins when the speakers open.
class FirstGestureAudio : public AudioBackend {
  public:
    using SpeakerOpener = std::function<std::unique_ptr<AudioBackend>()>;
    explicit FirstGestureAudio(SpeakerOpener openSpeakers) : open_(std::move(openSpeakers)) {}

    // The first call opens the speakers; later ones do nothing.
    void OnGesture();
    bool SpeakersOpen() const { return speakers_ != nullptr; }

    void PlayOneShot(AudioSource& source, const std::string& cue) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;
    void Update() override;

  private:
    AudioBackend& Current() { return speakers_ ? *speakers_ : static_cast<AudioBackend&>(silent_); }
    const AudioBackend& Current() const {
        return speakers_ ? *speakers_ : static_cast<const AudioBackend&>(silent_);
    }
    void StopWaiting(const AudioSource& source);

    SpeakerOpener open_;
    SilentAudio silent_;
    std::unique_ptr<AudioBackend> speakers_;
    std::vector<AudioSource*> waitingLoops_;  // looping sources started before the gesture
};
