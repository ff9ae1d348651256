#include "engine/input/ColliderShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/BoxCollider.h"
#include "platform/CylinderRenderer.h"
#include "platform/WedgeRenderer.h"

namespace {
constexpr float kTiny = 1e-9f;

// The part [tNear, tFar] of a ray inside the slab lo <= o + t d <= hi; false when none.
bool ClipSlab(float o, float d, float lo, float hi, float& tNear, float& tFar) {
    if (std::abs(d) < kTiny) return o >= lo && o <= hi;
    float t0 = (lo - o) / d, t1 = (hi - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    return tNear <= tFar;
}

// The part of the ray on the side where value + t slope <= 0.
bool ClipHalfSpace(float value, float slope, float& tNear, float& tFar) {
    if (std::abs(slope) < kTiny) return value <= 0.0f;
    float t = -value / slope;
    if (slope > 0.0f)
        tFar = std::min(tFar, t);
    else
        tNear = std::max(tNear, t);
    return tNear <= tFar;
}

// The part of the ray inside the round x^2 + z^2 <= 1/4 of a unit cylinder.
bool ClipRound(glm::vec3 o, glm::vec3 d, float& tNear, float& tFar) {
    float a = d.x * d.x + d.z * d.z;
    float b = 2.0f * (o.x * d.x + o.z * d.z);
    float c = o.x * o.x + o.z * o.z - 0.25f;
    if (a < kTiny) return c <= 0.0f;  // along the axis: in or out all the way
    float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) return false;
    float root = std::sqrt(disc);
    tNear = std::max(tNear, (-b - root) / (2.0f * a));
    tFar = std::min(tFar, (-b + root) / (2.0f * a));
    return tNear <= tFar;
}
}  // namespace

SolidShape ShapeOf(const BoxCollider& collider) {
    switch (collider.shape()) {
        case BoxCollider::Shape::Cylinder:
            return SolidShape::Cylinder;
        case BoxCollider::Shape::Wedge:
            return SolidShape::Wedge;
        case BoxCollider::Shape::Box:
            break;
    }
    return SolidShape::Box;
}

SolidShape ShapeOf(const MeshRenderer& mesh) {
    if (dynamic_cast<const CylinderRenderer*>(&mesh)) return SolidShape::Cylinder;
    if (dynamic_cast<const WedgeRenderer*>(&mesh)) return SolidShape::Wedge;
    return SolidShape::Box;
}

bool RayHitsSolid(const glm::mat4& toLocal, SolidShape shape, glm::vec3 center, glm::vec3 size,
                  glm::vec3 origin, glm::vec3 dir, float& t) {
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f)) - center;
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(dir, 0.0f));
    glm::vec3 half = size * 0.5f;
    float tNear = 0.0f, tFar = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a)
        if (!ClipSlab(o[a], d[a], -std::abs(half[a]), std::abs(half[a]), tNear, tFar)) return false;
    if (shape != SolidShape::Box) {
        // In the unit box, where every cylinder is round and every slope is the plane y = z;
        // scaling the direction with the point keeps t a distance along the world ray.
        if (std::abs(size.x * size.y * size.z) < kTiny) return false;
        o /= size;
        d /= size;
        if (shape == SolidShape::Cylinder && !ClipRound(o, d, tNear, tFar)) return false;
        // The wedge keeps what lies under its slope.
        if (shape == SolidShape::Wedge && !ClipHalfSpace(o.y - o.z, d.y - d.z, tNear, tFar))
            return false;
    }
    t = tNear;
    return true;
}

bool RayHitsCollider(const glm::mat4& toLocal, const BoxCollider& collider, glm::vec3 origin,
                     glm::vec3 dir, float& t) {
    return RayHitsSolid(toLocal, ShapeOf(collider), collider.center, collider.size, origin, dir, t);
}

glm::vec3 ColliderAimPoint(const BoxCollider& collider) {
    if (ShapeOf(collider) == SolidShape::Wedge)
        return collider.center + collider.size * glm::vec3(0.0f, -1.0f / 6.0f, 1.0f / 6.0f);
    return collider.center;
}
