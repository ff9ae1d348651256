#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace {
constexpr float kPi = 3.14159265358979f;

// A flat face seen from outside: its normal and the directions in which its picture reads
// upright (u right, v down).
struct FaceFrame {
    glm::vec3 normal, right, down;
    bool front;
};

std::uint16_t Index(const ShapeMesh& mesh) {
    return static_cast<std::uint16_t>(mesh.vertices.size());
}

// A flat convex face, its corners in order round it; the picture spans the face's own extent.
void AddFace(ShapeMesh& mesh, const FaceFrame& f, const std::vector<glm::vec3>& corners) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : corners) {
        glm::vec2 at(glm::dot(p, f.right), glm::dot(p, f.down));
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
    }
    const std::uint16_t first = Index(mesh);
    for (const glm::vec3& p : corners) {
        glm::vec2 at(glm::dot(p, f.right), glm::dot(p, f.down));
        mesh.vertices.push_back({p, f.normal, (at - lo) / glm::max(hi - lo, glm::vec2(1e-6f)),
                                 f.front ? 1.0f : 0.0f, f.right, f.down, at, 1.0f});
    }
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, static_cast<std::uint16_t>(first + i),
                                                 static_cast<std::uint16_t>(first + i + 1)});
}

// The four corners of the unit box's face of that frame.
std::vector<glm::vec3> BoxFace(const FaceFrame& f) {
    std::vector<glm::vec3> out;
    for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        out.push_back(f.normal * 0.5f + f.right * (c.x - 0.5f) + f.down * (c.y - 0.5f));
    return out;
}

const FaceFrame kFront{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}, true};  // faces a viewer looking along +z
const FaceFrame kBack{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, false};
const FaceFrame kRight{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, false};
const FaceFrame kLeft{{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, false};
const FaceFrame kTop{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, false};
const FaceFrame kBottom{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, false};

// One part of a cylinder's side, from angle `from` to `to` (radians; x = sin/2, z = cos/2),
// its pattern starting `arcStart` round the circle.
void AddSide(ShapeMesh& mesh, float from, float to, int steps, bool front, float arcStart) {
    const std::uint16_t first = Index(mesh);
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float a = from + (to - from) * t;
        glm::vec3 normal(std::sin(a), 0.0f, std::cos(a));
        // The way the picture's u runs round (towards `to`).
        glm::vec3 along =
            glm::normalize(glm::vec3(std::cos(a), 0.0f, -std::sin(a)) * (to > from ? 1.0f : -1.0f));
        float arc = arcStart + 0.5f * std::abs(to - from) * t;
        for (float y : {0.5f, -0.5f}) {
            glm::vec3 p(normal.x * 0.5f, y, normal.z * 0.5f);
            mesh.vertices.push_back({p,
                                     normal,
                                     {t, 0.5f - y},
                                     front ? 1.0f : 0.0f,
                                     along,
                                     {0, -1, 0},
                                     {arc, -y},
                                     0.0f});
        }
    }
    for (int i = 0; i < steps; ++i) {
        auto at = [&](int column, int row) {
            return static_cast<std::uint16_t>(first + column * 2 + row);
        };
        mesh.indices.insert(mesh.indices.end(), {at(i, 0), at(i + 1, 0), at(i + 1, 1), at(i, 0),
                                                 at(i + 1, 1), at(i, 1)});
    }
}

// Every triangle wound the same way round its outward normal (clockwise seen from outside), so
// the faces turned away from the camera can be dropped before they are rasterised.
ShapeMesh WoundOutward(ShapeMesh mesh) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const ShapeVertex& a = mesh.vertices[mesh.indices[t]];
        const ShapeVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const ShapeVertex& c = mesh.vertices[mesh.indices[t + 2]];
        glm::vec3 outward = a.normal + b.normal + c.normal;
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), outward) < 0)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
    return mesh;
}

void AddCap(ShapeMesh& mesh, const FaceFrame& f, int segments) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back({0.5f * std::sin(a), f.normal.y * 0.5f, 0.5f * std::cos(a)});
    }
    AddFace(mesh, f, ring);
}
}  // namespace

ShapeMesh UnitBox() {
    ShapeMesh mesh;
    for (const FaceFrame* f : {&kFront, &kBack, &kRight, &kLeft, &kTop, &kBottom})
        AddFace(mesh, *f, BoxFace(*f));
    return WoundOutward(std::move(mesh));
}

ShapeMesh UnitWedge() {
    ShapeMesh mesh;
    const float h = 0.5f;
    AddFace(mesh, kBottom, BoxFace(kBottom));
    AddFace(mesh, kBack, BoxFace(kBack));
    const float s = 1.0f / std::sqrt(2.0f);
    const FaceFrame slope{{0, s, -s}, {1, 0, 0}, {0, -s, -s}, true};
    AddFace(mesh, slope, {{-h, h, h}, {h, h, h}, {h, -h, -h}, {-h, -h, -h}});
    AddFace(mesh, kLeft, {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}});
    AddFace(mesh, kRight, {{h, -h, -h}, {h, h, h}, {h, -h, h}});
    return WoundOutward(std::move(mesh));
}

ShapeMesh UnitCylinder(int segments) {
    segments = std::clamp(segments, 3, 64);
    ShapeMesh mesh;
    const int frontSteps = std::max(1, segments / 2);
    const int backSteps = std::max(1, segments - frontSteps);
    // Left edge, round the front to the right edge, then round the back to the left again.
    AddSide(mesh, 1.5f * kPi, 0.5f * kPi, frontSteps, true, 0.0f);
    AddSide(mesh, 0.5f * kPi, -0.5f * kPi, backSteps, false, 0.5f * kPi);
    AddCap(mesh, kTop, segments);
    AddCap(mesh, kBottom, segments);
    return WoundOutward(std::move(mesh));
}
