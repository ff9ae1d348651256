#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

// The unit shapes the world is drawn from, each filling the box from -0.5 to 0.5 on every
// axis; an instance's matrix gives it its size, turn and place.
struct ShapeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    // Where the picture lands (0 to 1 across the face, v down) and 1 on the faces that show
    // it (the front, unless the picture is on every face).
    glm::vec2 pictureUv;
    float front;
    // For surfaces: the local directions in which the pattern's u and v run on this face, the
    // vertex's distance along them, and 1 where the pattern is pinned to the world (flat faces:
    // two boxes side by side show one floor) or 0 where it wraps round (a cylinder's side).
    glm::vec3 surfaceU;
    glm::vec3 surfaceV;
    glm::vec2 surfaceAt;
    float pinned;
};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, clockwise seen from outside
};

ShapeMesh UnitBox();
// Full height at the back (+z), down to an edge at the front bottom; its slope is the front.
ShapeMesh UnitWedge();
// Round across x and z with the given flat sides, its axis along y; the half facing -z is the
// front, and the side's seams lie at its left and right edges, where they are seen edge on.
ShapeMesh UnitCylinder(int segments);
