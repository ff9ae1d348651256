/*
 * Forwards each call to the current backend: the silent one until OnGesture opens the speakers,
 * the speakers from then on. Looping sources started early are kept as bare pointers in
 * waitingLoops_ and replayed at the switch. Forget must therefore come before such a source is
 * destroyed.
 */
#include "engine/audio/FirstGestureAudio.h"

#include <algorithm>

#include "platform/AudioSource.h"

void FirstGestureAudio::OnGesture() {
    if (speakers_ || !open_) return;
    speakers_ = open_();
    // The opener gets one try: if it yields nothing, later gestures return at once and the silent
    // backend stays.
    open_ = nullptr;
    if (!speakers_) return;
    // A clip that played once before the gesture is over by now; music goes on from here.
    for (AudioSource* source : waitingLoops_) speakers_->Play(*source);
    waitingLoops_.clear();
}

void FirstGestureAudio::PlayOneShot(AudioSource& source, const std::string& cue) {
    Current().PlayOneShot(source, cue);
}

void FirstGestureAudio::Play(AudioSource& source) {
    Current().Play(source);
    // A loop played twice is listed once, or it would be started twice at the switch.
    if (!speakers_ && source.loop &&
        std::find(waitingLoops_.begin(), waitingLoops_.end(), &source) == waitingLoops_.end())
        waitingLoops_.push_back(&source);
}

void FirstGestureAudio::Stop(AudioSource& source) {
    Current().Stop(source);
    StopWaiting(source);
}

bool FirstGestureAudio::IsPlaying(const AudioSource& source) const {
    return Current().IsPlaying(source);
}

void FirstGestureAudio::Forget(const AudioSource& source) {
    Current().Forget(source);
    StopWaiting(source);
}

void FirstGestureAudio::Update() {
    Current().Update();
}

void FirstGestureAudio::StopWaiting(const AudioSource& source) {
    waitingLoops_.erase(std::remove(waitingLoops_.begin(), waitingLoops_.end(), &source),
                        waitingLoops_.end());
}
