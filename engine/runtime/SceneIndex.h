#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"

class ColliderTree;
class UiLayoutCache;

// The running scene's components by kind: the cameras, canvases, colliders, lights and sound
// sources that frames and taps look up, kept as objects join and leave the scene, so that no
// tap or frame walks the whole scene to find them. Lists keep the order objects joined in
// (file order for a loaded scene, later additions after); whether an object is active is
// asked of it when a list is read. Every object also carries the set of kinds it holds, so a
// walk that does visit every object asks no component what it is.
class SceneIndex {
  public:
    enum Kind : std::uint8_t {
        // Listed kinds first.
        kCamera,
        kCanvas,
        kCollider,
        kLight,
        kAudioSource,
        kListedKinds,
        kRectTransform = kListedKinds,
        kClickable,
        kMeshRenderer,
        kContactShade,
        kCanvasGroup,
        kImage,
        kRawImage,
        kText,
        kAnimation,
        kAnimator,
        kOther,
    };

    SceneIndex();
    ~SceneIndex();
    SceneIndex(const SceneIndex&) = delete;
    SceneIndex& operator=(const SceneIndex&) = delete;

    // An object tree joins or leaves the scene, with every component on it.
    void Attach(GameObject& tree);
    // Freshly built trees, in no scene yet, join: given as all their objects, each before its
    // children, and their components of each listed kind in the same order. The same as
    // attaching each tree, written from lists instead of read back from a large scene's
    // objects, which are no longer in the processor's caches once it is built.
    void AttachBuilt(const std::vector<GameObject*>& objects,
                     const std::vector<Component*> (&listed)[kListedKinds]);
    void Detach(GameObject& tree);
    // A component added to an object already in the scene.
    void Add(Component& component);

    // The components of a listed kind, of live objects in the scene (active or not).
    const std::vector<Component*>& Listed(Kind kind);
    template <class T>
    void ForEach(Kind kind, auto&& visit) {
        for (Component* c : Listed(kind)) visit(*static_cast<T*>(c));
    }

    // Bumped whenever the scene's shape changes: an object joins, leaves, moves, is activated,
    // deactivated or destroyed, or gains a component.
    std::uint64_t Version() const { return version_; }
    void Touch() { ++version_; }
    // Bumped whenever an object leaves the scene (and may then be freed).
    std::uint64_t Departures() const { return departures_; }
    bool Holds(const GameObject& object) const;

    UiLayoutCache& Layout() { return *layout_; }
    // The colliders by their world bounds, up to date with the scene.
    const ColliderTree& Colliders();
    // The object's world placement changed (it or one above it moved, or it changed parent).
    static void Moved(GameObject& object);

    // What a component is, worked out once per class.
    static Kind KindOf(const Component& component);
    // The kind an added component was given (kOther for one not yet on an object).
    static Kind KindIn(const Component& component);
    static bool Has(const GameObject& object, Kind kind);
    // The object's first component of that kind, or null; asks the components only when the
    // object holds one.
    template <class T>
    static T* Find(const GameObject& object, Kind kind) {
        return Has(object, kind) ? object.template GetComponent<T>() : nullptr;
    }
    // Active, and not destroyed, all the way up: what a walk from the roots would reach.
    static bool Live(const GameObject& object);

  private:
    void Remove(Component& component);

    std::vector<Component*> lists_[kListedKinds];
    int holes_[kListedKinds] = {};
    std::uint64_t version_ = 1;
    std::uint64_t departures_ = 0;
    std::unique_ptr<UiLayoutCache> layout_;
    std::unique_ptr<ColliderTree> colliders_;
};
