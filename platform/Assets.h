#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

class GameObject;
struct AnimationClip;
struct TemplateAsset;

// A short sound by name; the audio backend synthesises or loads it.
struct SoundCue {
    std::string name;
    bool IsSet() const { return !name.empty(); }
};

// A picture by name, drawn from the picture descriptions in assets/.
struct Picture {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const Picture&) const = default;
};

// A pattern that repeats over a face at its own size in metres (planks, tiles, fabric...), by
// name, drawn from the surface descriptions in assets/.
struct Surface {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const Surface&) const = default;
};

// An object tree kept as an asset; SceneManager::Instantiate builds a fresh copy.
struct Template {
    const TemplateAsset* asset = nullptr;
    std::string name;
    bool IsSet() const { return asset != nullptr; }
};

// An animation clip by name, as a component's field holds it. The loader binds each of the
// clip's tracks to the object it moves, below the object the component is on.
struct ClipRef {
    const AnimationClip* asset = nullptr;
    std::string name;
    std::vector<GameObject*> targets;  // by track
    bool IsSet() const { return asset != nullptr; }
};

// Linear RGBA, each channel 0..1.
using Color = glm::vec4;
