/*
 * Keeps a binary tree of world-space boxes round the colliders, so that a ray needs to test few of
 * them. Refresh either builds the whole tree from the list or, while the built tree stands,
 * measures again just the slots that Moved queued, and Refit carries a change up the parent links.
 * Building reorders leaves_, so leafOfSlot_ and nodeOfLeaf_ lead from a place in the caller's list
 * to its leaf and node. A move shows in the bounds only after the next Refresh.
 */
#include "engine/input/ColliderTree.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/runtime/SceneIndex.h"
#include "platform/BoxCollider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace {
constexpr int kLeavesPerNode = 4;
}  // namespace

// Default bounds run from the largest float down to the lowest, so growing them by a first box
// gives exactly that box.
void ColliderTree::Bounds::Grow(const Bounds& b) {
    lo = glm::min(lo, b.lo);
    hi = glm::max(hi, b.hi);
}

ColliderTree::Bounds ColliderTree::WorldBounds(const BoxCollider& collider) {
    const glm::mat4& world = collider.gameObject().transform().LocalToWorld();
    const glm::vec3 centre(world * glm::vec4(collider.center, 1.0f));
    const glm::vec3 half = 0.5f * glm::abs(collider.size);
    glm::vec3 extent(0.0f);
    // Summing the absolute columns bounds the box under any turn: a half size of 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(world[axis])) * half[axis];
    // A little wider than exact, so that rounding never leaves out a ray the collider's own
    // test would let in.
    extent += 1e-4f * (extent + glm::abs(centre)) + 1e-6f;
    Bounds b{centre - extent, centre + extent};
    // An infinity or NaN on one axis carries into the sum, so a single test covers all three.
    const glm::vec3 size = b.hi - b.lo;
    if (!std::isfinite(size.x + size.y + size.z)) {
        // A matrix that does not invert: the collider is tried by every ray, as before.
        const float inf = std::numeric_limits<float>::infinity();
        b = {glm::vec3(-inf), glm::vec3(inf)};
    }
    return b;
}

bool ColliderTree::UnderCanvas(const BoxCollider& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->Parent())
        if (SceneIndex::Has(*o, SceneIndex::kCanvas)) return true;
    return false;
}

bool ColliderTree::Enters(const Bounds& b, glm::vec3 origin, glm::vec3 inverseDir, float reach,
                          float& entry) {
    float near = 0.0f, far = reach;
    for (int axis = 0; axis < 3; ++axis) {
        // Multiplying by an infinite inverse would give NaN for an origin exactly on a face, so
        // this axis is settled by comparing positions.
        if (std::isinf(inverseDir[axis])) {  // the ray runs along this slab
            if (origin[axis] < b.lo[axis] || origin[axis] > b.hi[axis]) return false;
            continue;
        }
        // With origin 0, a slab from 2 to 4 and direction 0.5, the inverse is 2 and the ray is
        // inside from 4 to 8.
        float t0 = (b.lo[axis] - origin[axis]) * inverseDir[axis];
        float t1 = (b.hi[axis] - origin[axis]) * inverseDir[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    entry = near;
    return true;
}

void ColliderTree::Moved(int slot) {
    // Before a build nothing needs queueing, since the build measures every collider; the flag
    // keeps a slot from being queued twice.
    if (!built_ || slot < 0 || static_cast<std::size_t>(slot) >= isMoved_.size() ||
        isMoved_[static_cast<std::size_t>(slot)])
        return;
    isMoved_[static_cast<std::size_t>(slot)] = 1;
    moved_.push_back(slot);
}

// Slots are positions in this list and leaves keep raw pointers, so a changed list needs Rebuild
// before it comes here. Every entry must be a BoxCollider, as the cast is unchecked.
void ColliderTree::Refresh(const std::vector<Component*>& colliders) {
    if (!built_) {
        leaves_.clear();
        leaves_.reserve(colliders.size());
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            auto* collider = static_cast<BoxCollider*>(colliders[i]);
            leaves_.push_back(
                {collider, static_cast<int>(i), WorldBounds(*collider), UnderCanvas(*collider)});
        }
        nodes_.clear();
        // An estimate, not a limit: 20 leaves halve down to 8 leaf nodes and 7 above them, 15 in
        // all, against 12 reserved.
        nodes_.reserve(2 * leaves_.size() / kLeavesPerNode + 2);
        nodeOfLeaf_.assign(leaves_.size(), 0);
        if (!leaves_.empty()) {
            nodes_.resize(1);
            Build(0, 0, static_cast<int>(leaves_.size()), -1);
        }
        // Filled after Build, which has by then moved the leaves to their final places.
        leafOfSlot_.assign(leaves_.size(), 0);
        for (std::size_t i = 0; i < leaves_.size(); ++i)
            leafOfSlot_[static_cast<std::size_t>(leaves_[i].slot)] = static_cast<int>(i);
        isMoved_.assign(leaves_.size(), 0);
        moved_.clear();
        built_ = true;
        return;
    }
    for (int slot : moved_) {
        // Cleared before the early continue, so that an unchanged collider can be queued again
        // later.
        isMoved_[static_cast<std::size_t>(slot)] = 0;
        const int leaf = leafOfSlot_[static_cast<std::size_t>(slot)];
        Leaf& l = leaves_[static_cast<std::size_t>(leaf)];
        const Bounds now = WorldBounds(*l.collider);
        const bool underCanvas = UnderCanvas(*l.collider);
        if (now == l.bounds && underCanvas == l.underCanvas) continue;
        l.bounds = now;
        l.underCanvas = underCanvas;
        Refit(nodeOfLeaf_[static_cast<std::size_t>(leaf)]);
    }
    moved_.clear();
}

void ColliderTree::Build(int node, int first, int count, int parent) {
    Bounds bounds, centres;
    bool underCanvas = false;
    for (int i = first; i < first + count; ++i) {
        const Bounds& b = leaves_[static_cast<std::size_t>(i)].bounds;
        bounds.Grow(b);
        const glm::vec3 c = 0.5f * (b.lo + b.hi);
        centres.Grow({c, c});
        underCanvas = underCanvas || leaves_[static_cast<std::size_t>(i)].underCanvas;
    }
    Node& n = nodes_[static_cast<std::size_t>(node)];
    n.bounds = bounds;
    n.parent = parent;
    n.underCanvas = underCanvas;
    if (count <= kLeavesPerNode) {
        n.first = first;
        n.count = count;
        // This range is final: later splits reorder only their own ranges.
        for (int i = first; i < first + count; ++i) nodeOfLeaf_[static_cast<std::size_t>(i)] = node;
        return;
    }
    // Halved at the median along the widest spread of the boxes' middles; the two children
    // sit side by side, so that a node names only the first.
    const glm::vec3 spread = centres.hi - centres.lo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0
                     : spread.y >= spread.z                       ? 1
                                                                  : 2;
    const auto begin = leaves_.begin() + first;
    // Only the split matters, not the order within each half. Comparing lo + hi, twice the middle,
    // gives the same order as the middles.
    std::nth_element(begin, begin + count / 2, begin + count, [axis](const Leaf& a, const Leaf& b) {
        return a.bounds.lo[axis] + a.bounds.hi[axis] < b.bounds.lo[axis] + b.bounds.hi[axis];
    });
    const int children = static_cast<int>(nodes_.size());
    // Indexed afresh and set before the resize, which may move the nodes and leave n dangling.
    nodes_[static_cast<std::size_t>(node)].first = children;
    nodes_.resize(nodes_.size() + 2);
    Build(children, first, count / 2, node);
    Build(children + 1, first + count / 2, count - count / 2, node);
}

// Each box is computed anew from what it holds rather than grown, so it can also shrink. The climb
// ends past the root, whose parent is -1.
void ColliderTree::Refit(int node) {
    for (; node >= 0; node = nodes_[static_cast<std::size_t>(node)].parent) {
        Node& n = nodes_[static_cast<std::size_t>(node)];
        Bounds bounds;
        bool underCanvas = false;
        if (n.count > 0) {
            for (int i = n.first; i < n.first + n.count; ++i) {
                bounds.Grow(leaves_[static_cast<std::size_t>(i)].bounds);
                underCanvas = underCanvas || leaves_[static_cast<std::size_t>(i)].underCanvas;
            }
        } else {
            for (int c = 0; c < 2; ++c) {
                const Node& child = nodes_[static_cast<std::size_t>(n.first + c)];
                bounds.Grow(child.bounds);
                underCanvas = underCanvas || child.underCanvas;
            }
        }
        if (bounds == n.bounds && underCanvas == n.underCanvas) return;  // nor above
        n.bounds = bounds;
        n.underCanvas = underCanvas;
    }
}
