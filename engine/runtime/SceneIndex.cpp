/*
 * Keeps a list of the scene's components for each listed kind, with each listed component
 * remembering its slot so that it can leave without a search. Leaving puts a null in the slot, and
 * the next read of that list closes the holes and renumbers the rest. Changes to colliders or
 * canvases also ask for the collider tree to be built again, which happens when it is next read.
 * The version count rises with each change, so that readers can tell that what they worked out is
 * out of date.
 */
#include "engine/runtime/SceneIndex.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/input/ColliderTree.h"
#include "engine/input/UiLayoutCache.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Clickable.h"
#include "platform/ContactShade.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
// The first match wins, so a class that passed two of these tests would get the earlier kind.
SceneIndex::Kind WorkOutKind(const Component& c) {
    using K = SceneIndex;
    if (dynamic_cast<const Camera*>(&c)) return K::kCamera;
    if (dynamic_cast<const Canvas*>(&c)) return K::kCanvas;
    if (dynamic_cast<const BoxCollider*>(&c)) return K::kCollider;
    if (dynamic_cast<const Light*>(&c)) return K::kLight;
    if (dynamic_cast<const AudioSource*>(&c)) return K::kAudioSource;
    if (dynamic_cast<const RectTransform*>(&c)) return K::kRectTransform;
    if (dynamic_cast<const Clickable*>(&c)) return K::kClickable;
    if (dynamic_cast<const MeshRenderer*>(&c)) return K::kMeshRenderer;
    if (dynamic_cast<const ContactShade*>(&c)) return K::kContactShade;
    if (dynamic_cast<const CanvasGroup*>(&c)) return K::kCanvasGroup;
    if (dynamic_cast<const Image*>(&c)) return K::kImage;
    if (dynamic_cast<const RawImage*>(&c)) return K::kRawImage;
    if (dynamic_cast<const Text*>(&c)) return K::kText;
    if (dynamic_cast<const Animation*>(&c)) return K::kAnimation;
    if (dynamic_cast<const Animator*>(&c)) return K::kAnimator;
    return K::kOther;
}
}  // namespace

SceneIndex::SceneIndex()
    : layout_(std::make_unique<UiLayoutCache>()), colliders_(std::make_unique<ColliderTree>()) {}

SceneIndex::~SceneIndex() {
    // Objects that outlive the index (a test's own tree) must not reach back into it.
    for (auto& list : lists_)
        for (Component* c : list)
            if (c) {
                c->sceneSlot_ = -1;
                c->owner->index_ = nullptr;
            }
}

SceneIndex::Kind SceneIndex::KindOf(const Component& component) {
    // Worked out once per class: a scene of thousands of objects has a few dozen classes.
    static std::unordered_map<const std::type_info*, Kind> known;
    // This is the class the object really has, not Component, so a derived class gets an entry of
    // its own.
    const std::type_info* type = &typeid(component);
    if (auto it = known.find(type); it != known.end()) return it->second;
    return known[type] = WorkOutKind(component);
}

SceneIndex::Kind SceneIndex::KindIn(const Component& component) {
    // Before AddComponent sets the owner, the kind has not been worked out either.
    return component.owner ? static_cast<Kind>(component.kind_) : kOther;
}

bool SceneIndex::Live(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

bool SceneIndex::Has(const GameObject& object, Kind kind) {
    // Each kind is one bit: an object with a camera (0) and a collider (2) has 1 + 4 = 5, and 5 >>
    // 2 is odd.
    return (object.kinds_ >> kind) & 1u;
}

void SceneIndex::Attach(GameObject& tree) {
    // Leaving the other index resets the slots to -1; Add would skip components that still had
    // one.
    if (tree.index_ && tree.index_ != this) tree.index_->Detach(tree);
    tree.index_ = this;
    for (const auto& c : tree.components_) Add(*c);
    for (const auto& child : tree.children_) Attach(*child);
    ++version_;
}

void SceneIndex::AttachBuilt(const std::vector<GameObject*>& objects,
                             const std::vector<Component*> (&listed)[kListedKinds]) {
    for (GameObject* object : objects) object->index_ = this;
    for (int kind = 0; kind < kListedKinds; ++kind) {
        auto& list = lists_[kind];
        list.reserve(list.size() + listed[kind].size());
        for (Component* c : listed[kind]) {
            // The slot is the size before the push: two components joining a list of three get
            // slots 3 and 4. Unlike Add, this does not check for a slot already given, so the
            // components must be in no list yet.
            c->sceneSlot_ = static_cast<int>(list.size());
            list.push_back(c);
        }
    }
    // Asked for once for the whole batch, not once per collider.
    if (!listed[kCollider].empty() || !listed[kCanvas].empty()) colliders_->Rebuild();
    ++version_;
}

bool SceneIndex::Holds(const GameObject& object) const {
    return object.index_ == this;
}

void SceneIndex::Detach(GameObject& tree) {
    if (tree.index_ != this) return;
    // The call repeats for every child, so this counts objects, not trees.
    ++departures_;
    for (const auto& c : tree.components_) Remove(*c);
    tree.index_ = nullptr;
    for (const auto& child : tree.children_) Detach(*child);
    ++version_;
}

void SceneIndex::Add(Component& component) {
    ++version_;
    // A component of an unlisted kind, or one already in its list, changes nothing but the
    // version.
    if (component.kind_ >= kListedKinds || component.sceneSlot_ >= 0) return;
    auto& list = lists_[component.kind_];
    component.sceneSlot_ = static_cast<int>(list.size());
    list.push_back(&component);
    if (component.kind_ == kCollider || component.kind_ == kCanvas) colliders_->Rebuild();
}

void SceneIndex::Remove(Component& component) {
    if (component.kind_ >= kListedKinds || component.sceneSlot_ < 0) return;
    // Erasing would shift the later components and make their slots wrong; a null leaves them
    // true.
    lists_[component.kind_][static_cast<std::size_t>(component.sceneSlot_)] = nullptr;
    ++holes_[component.kind_];
    component.sceneSlot_ = -1;
    if (component.kind_ == kCollider || component.kind_ == kCanvas) colliders_->Rebuild();
}

const ColliderTree& SceneIndex::Colliders() {
    // Listed closes the holes first, so the tree gets no nulls and its slots agree with those the
    // components hold.
    colliders_->Refresh(Listed(kCollider));
    return *colliders_;
}

void SceneIndex::Moved(GameObject& object) {
    if (!object.index_ || !Has(object, kCollider)) return;
    // A collider's slot is its place in the list the tree was built from: the list changes
    // only as colliders join or leave, and then the tree is built again.
    for (const auto& c : object.components_)
        if (c->kind_ == kCollider) object.index_->colliders_->Moved(c->sceneSlot_);
}

// Takes listed kinds only, as the arrays have no place for others. The result is the list itself,
// not a copy, so components that join or leave while it is being read change it.
const std::vector<Component*>& SceneIndex::Listed(Kind kind) {
    auto& list = lists_[kind];
    if (holes_[kind] == 0) return list;
    // Closed up when next read, in one pass, so a scene taken down object by object costs no
    // more than its size.
    std::size_t kept = 0;
    for (Component* c : list)
        if (c) {
            // Writing in place works because kept is never ahead of the entry being read: [A,
            // null, B] becomes [A, B], with B moved from slot 2 to slot 1.
            c->sceneSlot_ = static_cast<int>(kept);
            list[kept++] = c;
        }
    list.resize(kept);
    holes_[kind] = 0;
    return list;
}
