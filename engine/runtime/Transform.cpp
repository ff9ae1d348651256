/*
 * Holds an object's placement relative to its parent and works out its world matrix when asked,
 * keeping it until something moves. The setters store a local value and call Moved, which marks
 * the matrices of the object and those below it as unknown. World positions and rotations are
 * turned into local ones through the parent, so they all end in the same setters.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/SceneIndex.h"
#include "platform/GameObject.h"

Transform* Transform::Parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

int Transform::ChildCount() const {
    return owner_->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_->Child(index);
    return c ? &c->transform() : nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    // An unchanged value returns early, which spares the whole subtree from working out its
    // matrices again.
    if (position == localPosition_) return;
    localPosition_ = position;
    Moved();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    Moved();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Moved();
}

void Transform::Moved() {
    // Below an object whose matrix is not known none is known either, and each of their
    // colliders was told when it was last known, so the walk stops there.
    if (!worldKnown_) return;
    worldKnown_ = false;
    SceneIndex::Moved(*owner_);
    for (const auto& child : owner_->Children()) child->transform().Moved();
}

glm::mat4 Transform::LocalMatrix() const {
    // Applied from the right: scale, then rotation, then position. With scale 2, a quarter turn
    // about z and position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then
    // (5, 2, 0).
    return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1.0f), localScale_);
}

const glm::mat4& Transform::LocalToWorld() const {
    if (!worldKnown_) {
        const Transform* parent = Parent();
        // Asking the parent makes its matrix known as well, so a known matrix has known ones all
        // the way up. Moved relies on this when it stops early.
        world_ = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldKnown_ = true;
    }
    return world_;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (!parent) return localPosition_;
    return glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    // The parent's matrix is undone: under an unturned, unscaled parent at (10, 0, 0), world (12,
    // 0, 0) is stored as (2, 0, 0).
    SetLocalPosition(
        parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    // Multiplies the rotations up the chain instead of reading them from the matrix, so scale does
    // not enter into it.
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world);
}

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Turns about z first, then x, then y; another order gives another rotation for the same
    // angles.
    return qy * qx * qz;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::RotateAround(const glm::vec3& pivot, const glm::vec3& axis, float degrees) {
    const float length = glm::length(axis);
    // A zero axis has no direction, and dividing by its length would give no valid one.
    if (length == 0.0f || degrees == 0.0f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis / length);
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(glm::normalize(turn * Rotation()));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplied on the right, the turn is about the object's own axes.
    SetLocalRotation(glm::normalize(localRotation_ * Euler(eulerDegrees)));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Both must be read before the parent changes, as they depend on it. Scale is not carried
    // over: the local scale stays as it is.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    owner_->SetParent(parent ? &parent->gameObject() : nullptr);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
}
