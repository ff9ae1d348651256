/*
 * Opens the real backend on the first Play or PlayOneShot and forwards to it from then on; the
 * other calls never open it.
 */
#include "engine/audio/FirstSoundAudio.h"

AudioBackend* FirstSoundAudio::Speakers() {
    if (!speakers_ && open_) {
        // The opener is cleared after one try, so a failed opening is not repeated at every cue;
        // Speakers then returns null and sounds are dropped.
        speakers_ = open_();
        open_ = nullptr;
    }
    return speakers_.get();
}

void FirstSoundAudio::PlayOneShot(AudioSource& source, const std::string& cue) {
    if (AudioBackend* speakers = Speakers()) speakers->PlayOneShot(source, cue);
}

void FirstSoundAudio::Play(AudioSource& source) {
    if (AudioBackend* speakers = Speakers()) speakers->Play(source);
}

// Before the first sound nothing plays, so there is nothing to stop or to ask about.
void FirstSoundAudio::Stop(AudioSource& source) {
    if (speakers_) speakers_->Stop(source);
}

bool FirstSoundAudio::IsPlaying(const AudioSource& source) const {
    return speakers_ && speakers_->IsPlaying(source);
}

void FirstSoundAudio::Forget(const AudioSource& source) {
    if (speakers_) speakers_->Forget(source);
}

void FirstSoundAudio::Update() {
    if (speakers_) speakers_->Update();
}
