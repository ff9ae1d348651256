#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class BoxCollider;

// The shapes a tap target can have: the box itself, or the cylinder or wedge that fills it
// (CylinderCollider, WedgeCollider), all sized by the collider's centre and size.

// Where a world ray first meets the collider. toLocal takes world points into the object's
// frame, so any turn and scale of the object is exact; t is the distance along dir (0 when the
// ray starts inside).
bool RayHitsCollider(const glm::mat4& toLocal, const BoxCollider& collider, glm::vec3 origin,
                     glm::vec3 dir, float& t);

// The point in the object's frame that a finger aims at: the middle of the solid (for a wedge
// the middle of its slanted cross-section, as the middle of its box lies on the slope).
glm::vec3 ColliderAimPoint(const BoxCollider& collider);
