#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

class SceneIndex;

// A node of the scene tree. A parent owns its children; the scene owns the roots.
class GameObject {
  public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;

    // "/Root/Child/Grandchild"
    std::string Path() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    GameObject* FindChild(const std::string& childName) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    // Moves this object under another parent (or to the scene's roots when null).
    void SetParent(GameObject* parent);
    std::unique_ptr<GameObject> DetachFromParent();
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    // Room made ahead for what a loader is about to add, so the lists are allocated once.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    void ReserveComponents(std::size_t count) { components_.reserve(count); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Removed from the scene at the end of the current frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Kept when another scene replaces this one.
    bool keepOnLoad = false;

  private:
    friend class SceneIndex;
    // The running scene this object is part of (null while it is being built or after it
    // left), and the kinds of its components.
    SceneIndex* index_ = nullptr;
    std::uint32_t kinds_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
