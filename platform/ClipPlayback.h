#pragma once

class AnimationPlayers;
class GameObject;
struct ClipRef;

// Where an animation player is in its clip. The engine advances it with game time each frame
// while its object is active, and moves the clip's objects to the pose of that time.
struct ClipPlayback {
    ClipPlayback() = default;
    ClipPlayback(const ClipPlayback&) = delete;
    ClipPlayback& operator=(const ClipPlayback&) = delete;
    ~ClipPlayback();

    const ClipRef* clip = nullptr;  // playing, or played last
    double time = 0.0;              // seconds into it
    bool playing = false;
    // Started in this frame: its time counts from the next one, as the frame's own time had
    // passed before it started.
    bool fresh = false;
    GameObject* owner = nullptr;
    AnimationPlayers* players = nullptr;  // the engine's list it is in while playing
};
