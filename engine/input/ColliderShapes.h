#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class BoxCollider;
class MeshRenderer;

// The shapes a tap target or a drawn solid can have: the box itself, or the cylinder or wedge
// that fills it (CylinderCollider, WedgeCollider; CylinderRenderer, WedgeRenderer).
enum class SolidShape { Box, Cylinder, Wedge };

SolidShape ShapeOf(const BoxCollider& collider);
SolidShape ShapeOf(const MeshRenderer& mesh);

// Where a world ray first meets a solid of that shape filling the box of `size` round `center`
// in an object's frame. toLocal takes world points into the object's frame, so any turn and
// scale of the object is exact; t is the distance along dir (0 when the ray starts inside).
bool RayHitsSolid(const glm::mat4& toLocal, SolidShape shape, glm::vec3 center, glm::vec3 size,
                  glm::vec3 origin, glm::vec3 dir, float& t);
bool RayHitsCollider(const glm::mat4& toLocal, const BoxCollider& collider, glm::vec3 origin,
                     glm::vec3 dir, float& t);

// The point in the object's frame that a finger aims at: the middle of the solid (for a wedge
// the middle of its slanted cross-section, as the middle of its box lies on the slope).
glm::vec3 ColliderAimPoint(const BoxCollider& collider);
