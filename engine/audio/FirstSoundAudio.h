#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Audio.h"

// Sound whose speakers open when the game first plays something. Opening them loads the
// sound libraries and their device back ends (several megabytes, and the same again when no
// device answers), which a scene without a sound never needs; the first cue or music is
// played as soon as they are open, so nothing the player would hear is lost.
class FirstSoundAudio : public AudioBackend {
  public:
    using SpeakerOpener = std::function<std::unique_ptr<AudioBackend>()>;
    explicit FirstSoundAudio(SpeakerOpener openSpeakers) : open_(std::move(openSpeakers)) {}

    bool SpeakersOpen() const { return speakers_ != nullptr; }

    void PlayOneShot(AudioSource& source, const std::string& cue) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;
    void Update() override;

  private:
    AudioBackend* Speakers();

    SpeakerOpener open_;
    std::unique_ptr<AudioBackend> speakers_;
};
