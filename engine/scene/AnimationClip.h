#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// A clip: keyframes over time of what it moves. Each track moves one property of one object,
// named by its path below the object that plays the clip ("" for that object itself): the local
// position, the local rotation (Euler degrees, as scene files write them), the local scale, or
// whether a child is active. Clips are data: a "clips" member of a scene file, or one file each
// in assets/clips/.
struct AnimationClip {
    enum class Property : std::uint8_t { Position, Rotation, Scale, Active };
    // How a value goes from one key to the next; activation always switches at its keys.
    enum class Ease : std::uint8_t { Linear, In, Out, InOut };

    struct Key {
        float time;
        glm::vec3 value;  // Active: x is 1 or 0
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        Ease ease = Ease::Linear;
        std::vector<Key> keys;  // at least one, in time order
    };

    std::string name;
    float length = 0.0f;  // seconds; at least the last key's time
    bool loop = false;
    std::vector<Track> tracks;
};

// A track's value at a time: the first key's value before it, the last key's after it (also for
// a clip of no length), and between two keys the eased blend of theirs. Activation holds the
// value of the last key reached.
glm::vec3 SampleTrack(const AnimationClip::Track& track, float time);
float EaseFraction(AnimationClip::Ease ease, float u);
