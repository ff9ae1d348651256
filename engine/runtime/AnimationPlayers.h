#pragma once

#include <vector>

class Component;
class GameObject;
struct ClipPlayback;
struct ClipRef;

// The animation players of one running game that are playing a clip. Each frame advances them
// with game time and moves their clips' objects to the pose of the time reached; a clip played
// out leaves the list on its last pose. The list only grows when a player first plays, so a
// frame of playing clips allocates nothing.
class AnimationPlayers {
  public:
    AnimationPlayers() = default;
    AnimationPlayers(const AnimationPlayers&) = delete;
    AnimationPlayers& operator=(const AnimationPlayers&) = delete;
    ~AnimationPlayers();

    // Plays the clip from its start: its first pose at once, then on with the next frames.
    void Play(ClipPlayback& playback, const ClipRef& clip, GameObject& owner);
    // Advances every playing clip whose player's object is active by dt seconds.
    void Step(double dt);
    // Of a scene's or a template's players (as its loader lists them), those that start by
    // themselves: each Animator's start state, each Animation that plays automatically.
    void StartAll(const std::vector<Component*>& players);
    // A player stopped (its pose stays) or going away with its object leaves the list.
    void Forget(ClipPlayback& playback);
    std::size_t Playing() const { return playing_.size(); }

    // Moves the clip's objects to its pose at that time.
    static void ApplyPose(const ClipRef& clip, float time);

  private:
    std::vector<ClipPlayback*> playing_;
};
