/*
 * Notes each cue before passing it on, so it is recorded even if inner_ drops it; TakePlayed
 * empties the list as it hands it over.
 */
#include "engine/audio/RecordingAudio.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

void RecordingAudio::PlayOneShot(AudioSource& source, const std::string& cue) {
    played_.push_back(source.gameObject().Path() + ":" + cue);
    inner_.PlayOneShot(source, cue);
}

std::vector<std::string> RecordingAudio::TakePlayed() {
    std::vector<std::string> out;
    out.swap(played_);
    return out;
}
