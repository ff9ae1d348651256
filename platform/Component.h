#pragma once

#include <cstdint>

class GameObject;
class SceneIndex;
class Transform;
struct ClassInfo;

// Anything attached to a scene object: the engine's own parts (colliders, renderers, UI, sound)
// and the game's behaviours alike.
class Component {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    GameObject* owner = nullptr;
    // Set by the loader; lets selectors, bindings and the print command name the class.
    const ClassInfo* classInfo = nullptr;

  private:
    // The engine's lists by kind (cameras, canvases, colliders...): what this is, and where it
    // stands in its list while its object is in the scene.
    friend class GameObject;
    friend class SceneIndex;
    std::uint8_t kind_ = 0xff;  // not on an object yet
    int sceneSlot_ = -1;
};
