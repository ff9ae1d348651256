/*
 * Advances the animation clips being played and writes their sampled values into game objects.
 * Play puts a playback on a shared list, Step moves each listed one on by the frame's time, and
 * both pose the targets through ApplyPose. The list and each playback's back pointer must change
 * together, since Forget trusts that pointer to tell whether a playback is listed here.
 */
#include "engine/runtime/AnimationPlayers.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/SceneIndex.h"
#include "engine/scene/AnimationClip.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

AnimationPlayers::~AnimationPlayers() {
    // Playbacks may outlive this list, so none is left pointing at it.
    for (ClipPlayback* p : playing_) p->players = nullptr;
}

// Keeps the addresses of the playback, clip and owner, so all three must stay in place while it
// plays. Playing again restarts from zero without a second list entry.
void AnimationPlayers::Play(ClipPlayback& playback, const ClipRef& clip, GameObject& owner) {
    playback.clip = &clip;
    playback.time = 0.0;
    playback.playing = true;
    playback.fresh = true;
    playback.owner = &owner;
    if (playback.players != this) {
        if (playback.players) playback.players->Forget(playback);
        playing_.push_back(&playback);
        playback.players = this;
    }
    // Shows the starting pose at once, without waiting for the next Step.
    ApplyPose(clip, 0.0f);
}

void AnimationPlayers::Forget(ClipPlayback& playback) {
    if (playback.players != this) return;
    std::erase(playing_, &playback);
    playback.players = nullptr;
}

void AnimationPlayers::Step(double dt) {
    bool anyEnded = false;
    for (ClipPlayback* p : playing_) {
        if (!p->owner->ActiveInHierarchy()) continue;  // paused with its object
        const AnimationClip& clip = *p->clip->asset;
        // The first step adds no time, so the clip's start gets a whole frame: steps of 0.02 s
        // pose it at 0, 0.02, 0.04.
        if (p->fresh)
            p->fresh = false;
        else
            p->time += dt;
        if (clip.loop) {
            // Keeps the overshoot: in a 2 s clip, 2.01 becomes 0.01.
            p->time = std::fmod(p->time, static_cast<double>(clip.length));
        } else if (p->time + 1e-6 >= clip.length) {
            // Frames of 1/60 s do not add up to whole seconds exactly.
            p->time = clip.length;
            p->playing = false;
            // Removal waits until the loop is over, as erasing here would upset the iteration; the
            // final pose is still applied below.
            anyEnded = true;
        }
        ApplyPose(*p->clip, static_cast<float>(p->time));
    }
    if (!anyEnded) return;
    std::erase_if(playing_, [](ClipPlayback* p) {
        if (p->playing) return false;
        p->players = nullptr;
        return true;
    });
}

void AnimationPlayers::StartAll(const std::vector<Component*>& players) {
    for (Component* c : players) {
        const auto kind = SceneIndex::KindIn(*c);
        if (kind == SceneIndex::kAnimator) {
            auto* animator = static_cast<Animator*>(c);
            if (!animator->startState.empty()) animator->Play(animator->startState);
        } else if (kind == SceneIndex::kAnimation) {
            auto* animation = static_cast<Animation*>(c);
            if (animation->playAutomatically) animation->Play();
        }
    }
}

void AnimationPlayers::ApplyPose(const ClipRef& clip, float time) {
    const auto& tracks = clip.asset->tracks;
    // Tracks and targets pair by index; a surplus in either list is ignored.
    for (std::size_t i = 0; i < tracks.size() && i < clip.targets.size(); ++i) {
        if (!clip.targets[i]) continue;  // destroyed while the clip held it
        GameObject& target = *clip.targets[i];
        const glm::vec3 v = SampleTrack(tracks[i], time);
        switch (tracks[i].property) {
            case AnimationClip::Property::Position:
                target.transform().SetLocalPosition(v);
                break;
            case AnimationClip::Property::Rotation:
                target.transform().SetLocalEulerAngles(v);
                break;
            case AnimationClip::Property::Scale:
                target.transform().SetLocalScale(v);
                break;
            case AnimationClip::Property::Active:
                // A sampled number becomes a switch: 0.5 and above is on.
                target.SetActive(v.x >= 0.5f);
                break;
        }
    }
}
