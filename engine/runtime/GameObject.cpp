/*
 * Keeps the tree of game objects: a parent owns its children, and an object without one is held by
 * the engine as a root. Components and children added here are reported to the scene index the
 * object belongs to, and changes of state bump its version. Moving an object takes its ownership
 * out of one place and hands it to another.
 */
#include "platform/GameObject.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

GameObject::~GameObject() {
    // The engine takes a tree out of its lists before freeing it; one dropped some other way
    // leaves no pointer behind either.
    if (index_) index_->Detach(*this);
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (index_) index_->Touch();
}

std::string GameObject::Path() const {
    std::string path;
    for (const GameObject* o = this; o; o = o->parent_) path.insert(0, "/" + o->name);
    return path;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Looks at direct children only, and passes over destroyed ones, so a new child can reuse the name
// of one still waiting to be freed.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName && !c->destroyed_) return c.get();
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    // The kind must be set before the index sees the component, as Add picks the list by it.
    component->kind_ = SceneIndex::KindOf(*component);
    kinds_ |= 1u << component->kind_;
    components_.push_back(std::move(component));
    if (index_) index_->Add(*components_.back());
    return components_.back().get();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform_.Moved();
    children_.push_back(std::move(child));
    GameObject* added = children_.back().get();
    // An object new to this index is attached with its whole tree; Attach first takes it out of
    // any other index.
    if (index_ && added->index_ != index_) {
        index_->Attach(*added);
    } else if (index_) {
        index_->Touch();  // moved within the scene
    } else if (added->index_) {
        added->index_->Detach(*added);  // out of the scene, under an object not in it
    }
    return added;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_) {
        Engine* engine = Engine::CurrentOrNull();
        return engine ? engine->TakeRoot(*this) : nullptr;
    }
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership leaves the slot before the erase, which would otherwise free this very
            // object.
            auto self = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            transform_.Moved();
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    auto self = DetachFromParent();
    if (!self) return;
    if (newParent) {
        newParent->AddChild(std::move(self));
    } else {
        Engine::Current().AddRoot(std::move(self));
    }
}

// Frees nothing: the object stays in its parent, marked, and the engine is told that there is
// something destroyed.
void GameObject::Destroy() {
    destroyed_ = true;
    if (index_) index_->Touch();
    if (Engine* engine = Engine::CurrentOrNull()) engine->anyDestroyed_ = true;
}

Transform& Component::transform() const {
    return owner->transform();
}
