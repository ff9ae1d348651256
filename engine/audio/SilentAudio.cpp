/*
 * Keeps books in place of sound: cues go to a list that TakePlayed empties, and started sources
 * stay in playing_ until Stop or Forget, as no clip ends by itself here.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

void SilentAudio::PlayOneShot(AudioSource& source, const std::string& cue) {
    played_.push_back({source.gameObject().Path(), cue});
}

void SilentAudio::Play(AudioSource& source) {
    // A source is entered once, however often it is played.
    if (!IsPlaying(source)) playing_.push_back(&source);
}

void SilentAudio::Stop(AudioSource& source) {
    Forget(source);
}

bool SilentAudio::IsPlaying(const AudioSource& source) const {
    return std::find(playing_.begin(), playing_.end(), &source) != playing_.end();
}

void SilentAudio::Forget(const AudioSource& source) {
    playing_.erase(std::remove(playing_.begin(), playing_.end(), &source), playing_.end());
}

std::vector<SilentAudio::Played> SilentAudio::TakePlayed() {
    std::vector<Played> out;
    out.swap(played_);
    return out;
}
