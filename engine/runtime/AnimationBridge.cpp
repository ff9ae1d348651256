// The animation players of platform/, routed to the current Engine's list of playing clips.
#include "engine/runtime/AnimationPlayers.h"
#include "engine/runtime/Engine.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Registry.h"

// Takes this playback off the list that refers to it before its memory goes; a null players means
// there is no list to leave.
ClipPlayback::~ClipPlayback() {
    if (players) players->Forget(*this);
}

void Animation::Play() {
    if (clip.IsSet()) Engine::Current().Animations().Play(playback, clip, gameObject());
}

void Animation::Stop() {
    playback.playing = false;
    if (playback.players) playback.players->Forget(playback);
}

// Returns the first match, or null. The pointer is into states, so it lasts only until that vector
// changes.
const AnimatorState* Animator::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// An unknown name is logged and changes nothing: the state and its playing clip stay as they were.
void Animator::Play(const std::string& stateName) {
    const AnimatorState* next = FindState(stateName);
    if (!next) {
        Engine::Current().Log(
            LogLevel::Error,
            gameObject().Path() + ": the animator has no state \"" + stateName + "\"");
        return;
    }
    state = next->name;
    Engine::Current().Animations().Play(playback, next->clip, gameObject());
}

// Compares each state with those before it, so the later duplicate is reported: Idle, Run, Idle
// faults states[2].name. An empty startState is accepted.
std::optional<FieldFault> CheckAnimatorStates(const Animator& animator) {
    for (std::size_t i = 0; i < animator.states.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (animator.states[i].name == animator.states[j].name)
                return FieldFault{
                    "states[" + std::to_string(i) + "].name",
                    "another state is already named \"" + animator.states[i].name + "\""};
    if (!animator.startState.empty() && !animator.FindState(animator.startState))
        return FieldFault{"startState", "no state is named \"" + animator.startState + "\""};
    return std::nullopt;
}
