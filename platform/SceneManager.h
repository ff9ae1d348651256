#pragma once

#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class Camera;

// The loaded scenes as the game sees them.
namespace SceneManager {
// Replaces the current scene at the end of this frame; objects marked KeepOnLoad survive.
void LoadScene(const std::string& name);
std::string ActiveSceneName();
void KeepOnLoad(GameObject& object);

// Every live behaviour of the loaded scenes, in file order (later additions after).
const std::vector<Behaviour*>& AllBehaviours();

template <class T>
T* FindBehaviour() {
    for (Behaviour* b : AllBehaviours())
        if (auto* t = dynamic_cast<T*>(b); t && !t->owner->IsDestroyed()) return t;
    return nullptr;
}

// A new root object in the current scene.
GameObject& CreateObject(const std::string& name);
// Builds a fresh copy of the template as a new root object; its behaviours run Awake now.
GameObject* Instantiate(const Template& source);

// Runs Awake on a behaviour added in code and lets the frame loop drive it from then on.
void Adopt(Behaviour& behaviour);

// A new root object carrying a new behaviour of class T, awake at once.
template <class T>
T& CreateWithBehaviour(const std::string& name) {
    T* behaviour = CreateObject(name).AddComponent<T>();
    Adopt(*behaviour);
    return *behaviour;
}

// The scene's main camera, or null.
Camera* MainCamera();
}  // namespace SceneManager
