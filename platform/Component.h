#pragma once

class GameObject;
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
};
