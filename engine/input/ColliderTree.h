#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

class BoxCollider;
class Component;

// The scene's colliders in a tree of boxes round their world bounds, so that a tap's ray tests
// the few colliders along it rather than every one in the scene. It is built again when
// colliders or canvases join or leave; a collider whose object, or one above it, moved or
// changed parent is bounded again, and the boxes above it refitted, before the next ray. Each
// box also knows whether any collider in it has a canvas on its object or above, the only
// ones that can stand in front of a camera-drawn canvas.
class ColliderTree {
  public:
    // The colliders changed: the tree is built from the list at its next refresh.
    void Rebuild() { built_ = false; }
    // The collider at this position of the list moved.
    void Moved(int slot);
    // Up to date with the scene's colliders (the list the index keeps, in its order).
    void Refresh(const std::vector<Component*>& colliders);

    // Calls hit(collider, slot, reach) for each collider whose bounds the ray from origin
    // along dir meets within reach, nearer boxes first; hit shortens reach as it finds hits,
    // and a box that starts farther than reach is not opened. Rays start at distance 0.
    // underCanvas: only colliders with a canvas on their object or above.
    template <class F>
    void Cast(glm::vec3 origin, glm::vec3 dir, bool underCanvas, float& reach, F&& hit) const;

  private:
    struct Bounds {
        glm::vec3 lo{std::numeric_limits<float>::max()};
        glm::vec3 hi{std::numeric_limits<float>::lowest()};
        void Grow(const Bounds& b);
        bool operator==(const Bounds&) const = default;
    };
    // A node holds either two children (count 0) or count leaves from first in leaves_.
    struct Node {
        Bounds bounds;
        int parent = -1;
        int first = 0;  // the left child, or the first leaf
        int count = 0;
        bool underCanvas = false;
    };
    struct Leaf {
        BoxCollider* collider = nullptr;
        int slot = 0;
        Bounds bounds;
        bool underCanvas = false;
    };

    static Bounds WorldBounds(const BoxCollider& collider);
    static bool UnderCanvas(const BoxCollider& collider);
    // Where the ray from origin with the given inverse direction enters the bounds within
    // reach; false when it does not.
    static bool Enters(const Bounds& b, glm::vec3 origin, glm::vec3 inverseDir, float reach,
                       float& entry);
    // Fills the node with the leaves from first on, and its children below it.
    void Build(int node, int first, int count, int parent);
    void Refit(int node);

    bool built_ = false;
    std::vector<Node> nodes_;
    std::vector<Leaf> leaves_;
    std::vector<int> leafOfSlot_;  // where each collider of the list sits in leaves_
    std::vector<int> nodeOfLeaf_;
    std::vector<int> moved_;  // slots to bound again
    std::vector<std::uint8_t> isMoved_;
};

template <class F>
void ColliderTree::Cast(glm::vec3 origin, glm::vec3 dir, bool underCanvas, float& reach,
                        F&& hit) const {
    if (nodes_.empty() || (underCanvas && !nodes_[0].underCanvas)) return;
    const glm::vec3 inverseDir = 1.0f / dir;  // an axis the ray runs along gives infinities
    // Nodes to open with the distance their bounds start at, nearest last.
    struct Pending {
        int node;
        float entry;
    };
    Pending stack[64];  // the tree halves at every level, so it is never half as deep
    int depth = 0;
    float entry = 0.0f;
    if (!Enters(nodes_[0].bounds, origin, inverseDir, reach, entry)) return;
    stack[depth++] = {0, entry};
    while (depth > 0) {
        const Pending next = stack[--depth];
        if (next.entry > reach) continue;
        const Node& node = nodes_[static_cast<std::size_t>(next.node)];
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const Leaf& leaf = leaves_[static_cast<std::size_t>(i)];
                float at = 0.0f;
                if ((!underCanvas || leaf.underCanvas) &&
                    Enters(leaf.bounds, origin, inverseDir, reach, at))
                    hit(*leaf.collider, leaf.slot, reach);
            }
            continue;
        }
        float entries[2];
        bool enters[2];
        for (int c = 0; c < 2; ++c) {
            const Node& child = nodes_[static_cast<std::size_t>(node.first + c)];
            enters[c] = (!underCanvas || child.underCanvas) &&
                        Enters(child.bounds, origin, inverseDir, reach, entries[c]);
        }
        const int nearer = enters[1] && (!enters[0] || entries[1] < entries[0]) ? 1 : 0;
        const int farther = 1 - nearer;
        if (enters[farther]) stack[depth++] = {node.first + farther, entries[farther]};
        if (enters[nearer]) stack[depth++] = {node.first + nearer, entries[nearer]};
    }
}
