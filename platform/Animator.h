#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/ClipPlayback.h"
#include "platform/Component.h"

template <class T>
class ClassBuilder;
struct FieldFault;

// One named state of an animation state machine and the clip it plays.
struct AnimatorState {
    static const char* ClassName() { return "AnimatorState"; }
    static void Describe(ClassBuilder<AnimatorState>& c);

    std::string name;
    ClipRef clip;
};

// An animation state machine: named states, each playing its clip from the start when it is
// entered, and the state it enters when its scene starts. It stays in a state, on the clip's
// last pose, until it is switched to another: switching to a named state is all the game asks.
class Animator : public Component {
  public:
    static const char* ClassName() { return "Animator"; }
    static void Describe(ClassBuilder<Animator>& c);

    std::vector<AnimatorState> states;
    std::string startState;  // one of the states' names, or "" for none
    std::string state;       // the state it is in

    // An unknown name is logged as an error and changes nothing.
    void Play(const std::string& stateName);
    const AnimatorState* FindState(const std::string& stateName) const;

    ClipPlayback playback;
};

// The loader's check: the start state is one of the states, and no two share a name.
std::optional<FieldFault> CheckAnimatorStates(const Animator& animator);
