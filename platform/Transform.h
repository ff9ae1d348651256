#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class GameObject;

// Placement of a scene object relative to its parent. The frame is left-handed: x right, y up,
// z away from the viewer. A positive turn about up carries +z towards +x; a positive turn about
// right carries +z towards -y. Angles at this interface are degrees.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    GameObject& gameObject() const { return *owner_; }
    Transform* Parent() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // Kept from one call to the next until this object or one above it moves.
    const glm::mat4& LocalToWorld() const;
    // Translation, rotation and scale relative to the parent.
    glm::mat4 LocalMatrix() const;

    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    // Turns the object about an axis through a pivot, both in world space.
    void RotateAround(const glm::vec3& pivot, const glm::vec3& axis, float degrees);
    // Applies Euler increments (z, then x, then y) in the object's own frame.
    void Rotate(const glm::vec3& eulerDegrees);

    // keepWorld false keeps the current local values as values relative to the new parent.
    void SetParent(Transform* parent, bool keepWorld = true);

    // Z, then X, then Y, as scene files and editors write orientations.
    static glm::quat Euler(const glm::vec3& degrees);

  private:
    friend class GameObject;
    // This object's world placement, and that of everything below it, changed.
    void Moved();

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world matrix, while worldKnown_. Whenever it is known, so is every parent's.
    mutable glm::mat4 world_{1.0f};
    mutable bool worldKnown_ = false;
};
