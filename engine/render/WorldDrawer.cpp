#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>

#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/WorldShaders.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Clickable.h"
#include "platform/ContactShade.h"
#include "platform/CylinderRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/WedgeRenderer.h"

namespace {
constexpr int kInstanceFloats = 32;
constexpr int kShadeFloats = 16;
constexpr float kPressedBrightness = 0.72f;
// A contact shade lies this far above the bottom of its object's box, clear of the floor's
// depth values, so it neither flickers into the floor nor floats visibly above it.
constexpr float kShadeLift = 0.004f;

int Variant(bool surfaced, bool pixelLight, bool pictured) {
    return (surfaced ? 1 : 0) | (pixelLight ? 2 : 0) | (pictured ? 4 : 0);
}

void InstanceAttributes(GLuint first, int count, int floatsPerInstance, std::size_t byteOffset) {
    const GLsizei stride = floatsPerInstance * static_cast<GLsizei>(sizeof(float));
    for (int i = 0; i < count; ++i) {
        const GLuint loc = first + static_cast<GLuint>(i);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(
            loc, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(byteOffset + static_cast<std::size_t>(i) * 4 * sizeof(float)));
        glVertexAttribDivisor(loc, 1);
    }
}
}  // namespace

WorldDrawer::WorldDrawer(const AssetDatabase& assets, PictureLookup pictures)
    : assets_(assets), pictures_(std::move(pictures)), surfaces_(assets) {
    glGenVertexArrays(1, &shapeVao_);
    glBindVertexArray(shapeVao_);
    glGenBuffers(1, &shapeVbo_);
    glGenBuffers(1, &shapeIbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shapeVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shapeIbo_);
    const GLsizei stride = sizeof(ShapeVertex);
    const std::size_t offsets[] = {
        offsetof(ShapeVertex, position),  offsetof(ShapeVertex, normal),
        offsetof(ShapeVertex, pictureUv), offsetof(ShapeVertex, surfaceU),
        offsetof(ShapeVertex, surfaceV),  offsetof(ShapeVertex, surfaceAt)};
    for (GLuint loc = 0; loc < 6; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[loc]));
    }
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(0);
    boxMesh_ = AddMesh(UnitBox());
    wedgeMesh_ = AddMesh(UnitWedge());

    glGenVertexArrays(1, &shadeVao_);
    glBindVertexArray(shadeVao_);
    glGenBuffers(1, &shadeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shadeVbo_);
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                             -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &shadeInstanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shadeInstanceVbo_);
    InstanceAttributes(1, 4, kShadeFloats, 0);
    glBindVertexArray(0);

    shadeProgram_.id = LinkProgram(kShadeVertex, kShadeFragment, "", error_);
    shadeProgram_.viewProj = glGetUniformLocation(shadeProgram_.id, "uViewProj");
    // Each variant of the world program is built the first time a shape needs it, so a scene
    // pays (in time, and in a software driver's memory for its code) only for what it shows.
}

WorldDrawer::~WorldDrawer() {
    GLuint buffers[] = {shapeVbo_, shapeIbo_, instanceVbo_, shadeVbo_, shadeInstanceVbo_};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {shapeVao_, shadeVao_};
    glDeleteVertexArrays(2, arrays);
    for (auto& [variant, program] : programs_) glDeleteProgram(program.id);
    glDeleteProgram(shadeProgram_.id);
}

bool WorldDrawer::Ready(std::string& error) const {
    error = error_;
    return error_.empty();
}

int WorldDrawer::AddMesh(const ShapeMesh& mesh) {
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    MeshRange range;
    range.firstIndex = static_cast<int>(indices_.size());
    range.indexCount = static_cast<int>(mesh.indices.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::uint16_t i : mesh.indices) indices_.push_back(static_cast<std::uint16_t>(base + i));
    meshes_.push_back(range);
    glBindVertexArray(shapeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shapeVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ShapeVertex)),
                 vertices_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return static_cast<int>(meshes_.size()) - 1;
}

int WorldDrawer::MeshFor(const MeshRenderer& renderer) {
    if (auto* cylinder = dynamic_cast<const CylinderRenderer*>(&renderer)) {
        const int segments = std::clamp(cylinder->segments, 3, 64);
        if (auto it = cylinderMeshes_.find(segments); it != cylinderMeshes_.end())
            return it->second;
        return cylinderMeshes_[segments] = AddMesh(UnitCylinder(segments));
    }
    if (dynamic_cast<const WedgeRenderer*>(&renderer)) return wedgeMesh_;
    return boxMesh_;
}

WorldDrawer::Group& WorldDrawer::GroupFor(int mesh, bool surfaced, bool pictured) {
    for (Group& g : groups_)
        if (g.mesh == mesh && g.surfaced == surfaced && g.pictured == pictured) return g;
    groups_.push_back({mesh, surfaced, pictured, {}, {}});
    return groups_.back();
}

const WorldDrawer::Program& WorldDrawer::ProgramFor(bool surfaced, bool pixelLight, bool pictured) {
    const int variant = Variant(surfaced, pixelLight, pictured);
    if (auto it = programs_.find(variant); it != programs_.end()) return it->second;
    std::string defines = std::string(surfaced ? "#define SURFACE\n" : "") +
                          (pixelLight ? "#define PIXEL_LIGHT\n" : "") +
                          (pictured ? "#define PICTURE\n" : "");
    Program p;
    std::string failed;
    p.id = LinkProgram(kWorldVertex, kWorldFragment, defines, failed);
    if (!failed.empty()) {
        // Found in the middle of play: said once, as its shapes will be missing.
        std::cerr << "world shader variant " << variant << " did not build: " << failed << '\n';
        error_ += failed;
    }
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    p.light = glGetUniformLocation(p.id, "uLight");
    p.lightColor = glGetUniformLocation(p.id, "uLightColor");
    p.ambient = glGetUniformLocation(p.id, "uAmbient");
    p.range = glGetUniformLocation(p.id, "uRange");
    p.atlas = glGetUniformLocation(p.id, "uAtlas");
    p.surfaces = glGetUniformLocation(p.id, "uSurfaces");
    return programs_[variant] = p;
}

void WorldDrawer::BeginFrame(bool complete) {
    if (surfaces_.Pending()) surfaces_.Refine(complete);
}

void WorldDrawer::Collect(const ViewProjection& vp, const Roots& roots, bool skipCameraCanvases,
                          double now) {
    for (Group& g : groups_) g.instances.clear(), g.order.clear();
    shades_.clear();
    // The six planes of the view, inside positive, each of unit normal (Gribb and Hartmann).
    glm::mat4 clip = glm::transpose(vp.projection * vp.view);
    glm::vec4 planes[6] = {clip[3] + clip[0], clip[3] - clip[0], clip[3] + clip[1],
                           clip[3] - clip[1], clip[3] + clip[2], clip[3] - clip[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    std::function<void(const GameObject&, const glm::mat4&, bool)> walk =
        [&](const GameObject& o, const glm::mat4& parent, bool pressed) {
            if (!o.ActiveSelf() || o.IsDestroyed()) return;
            if (skipCameraCanvases && IsCameraCanvas(o)) return;
            const Transform& t = o.transform();
            glm::mat4 world = parent * glm::translate(glm::mat4(1.0f), t.localPosition) *
                              glm::mat4_cast(t.localRotation) *
                              glm::scale(glm::mat4(1.0f), t.localScale);
            if (auto* button = SceneIndex::Find<Clickable>(o, SceneIndex::kClickable))
                pressed = pressed || button->ShowsPressed(now);
            auto* mesh = SceneIndex::Find<MeshRenderer>(o, SceneIndex::kMeshRenderer);
            if (mesh && mesh->enabled) {
                glm::mat4 model = world * glm::scale(glm::mat4(1.0f), mesh->size);
                // Shapes wholly outside the view never reach the GL: a room is mostly behind you.
                glm::vec4 centre = model[3];
                float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                                glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                                glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
                bool outside = false;
                for (const glm::vec4& plane : planes)
                    if (glm::dot(plane, centre) < -radius) outside = true;
                if (!outside) {
                    const SurfaceLayers::Layer* layer =
                        mesh->surface.IsSet() ? surfaces_.Find(mesh->surface.name) : nullptr;
                    const glm::vec4* pic =
                        mesh->picture.IsSet() ? pictures_(mesh->picture.name) : nullptr;
                    Group& g = GroupFor(MeshFor(*mesh), layer != nullptr, pic != nullptr);
                    const float* m = glm::value_ptr(model);
                    // By the far side of the bounding sphere: the big shell of a room (floor,
                    // walls) goes after the furniture standing in front of it.
                    g.order.push_back({(vp.view * centre).z + radius,
                                       static_cast<int>(g.instances.size() / kInstanceFloats)});
                    g.instances.insert(g.instances.end(), m, m + 16);
                    const glm::vec4& colour = layer ? mesh->surfaceTint : mesh->color;
                    g.instances.insert(g.instances.end(), {colour.r, colour.g, colour.b,
                                                           std::clamp(mesh->glow, 0.0f, 1.0f)});
                    glm::vec4 uv = pic ? *pic : glm::vec4(0.0f);
                    g.instances.insert(g.instances.end(), {uv.x, uv.y, uv.z, uv.w});
                    float faces = pic ? (mesh->pictureOnAllFaces ? 2.0f : 1.0f) : 0.0f;
                    glm::vec2 perMetre = layer ? layer->perMetre : glm::vec2(1.0f);
                    g.instances.insert(g.instances.end(), {faces, layer ? layer->index : 0.0f,
                                                           perMetre.x, perMetre.y});
                    g.instances.insert(g.instances.end(),
                                       {pressed ? kPressedBrightness : 1.0f, 0.0f, 0.0f, 0.0f});
                    auto* shade = SceneIndex::Find<ContactShade>(o, SceneIndex::kContactShade);
                    if (shade && shade->enabled && shade->strength > 0.0f) {
                        glm::vec3 axisX(model[0]), axisZ(model[2]);
                        float halfX = 0.5f * glm::length(axisX), halfZ = 0.5f * glm::length(axisZ);
                        if (halfX > 0.0f && halfZ > 0.0f) {
                            glm::vec3 bottom = glm::vec3(model * glm::vec4(0, -0.5f, 0, 1)) +
                                               glm::vec3(0, kShadeLift, 0);
                            bool round = dynamic_cast<const CylinderRenderer*>(mesh) != nullptr;
                            float corner = round ? std::min(halfX, halfZ) : 0.02f;
                            shades_.insert(shades_.end(),
                                           {bottom.x, bottom.y, bottom.z, shade->spread,
                                            axisX.x / (2 * halfX), axisX.y / (2 * halfX),
                                            axisX.z / (2 * halfX), halfX, axisZ.x / (2 * halfZ),
                                            axisZ.y / (2 * halfZ), axisZ.z / (2 * halfZ), halfZ,
                                            std::clamp(shade->strength, 0.0f, 1.0f), corner, 0, 0});
                        }
                    }
                }
            }
            for (const auto& child : o.Children()) walk(*child, world, pressed);
        };
    for (const auto& [root, base] : roots) walk(*root, base, false);
}

void WorldDrawer::Draw(const ViewProjection& vp, const SceneLight& light, const Roots& roots,
                       bool skipCameraCanvases, double now, bool complete, Stats& stats) {
    Collect(vp, roots, skipCameraCanvases, now);
    // Surfaces first seen in this frame are sketches; a capture waits for them in full.
    if (complete && surfaces_.Pending()) surfaces_.Refine(true);

    // Nearest first within each call, so the depth test throws away hidden pixels before they
    // are shaded: on a software rasteriser that is most of a room's cost.
    upload_.clear();
    std::vector<std::pair<const Group*, std::size_t>> calls;
    std::vector<Group*> drawn;
    for (Group& g : groups_)
        if (!g.order.empty()) {
            std::sort(g.order.begin(), g.order.end());
            drawn.push_back(&g);
        }
    // The calls too go nearest first, by their nearest instance.
    std::sort(drawn.begin(), drawn.end(),
              [](const Group* a, const Group* b) { return a->order[0] < b->order[0]; });
    for (Group* group : drawn) {
        Group& g = *group;
        calls.push_back({&g, upload_.size() * sizeof(float)});
        for (const auto& [depth, i] : g.order)
            upload_.insert(upload_.end(), g.instances.begin() + i * kInstanceFloats,
                           g.instances.begin() + (i + 1) * kInstanceFloats);
        stats.shapes += static_cast<int>(g.order.size());
    }
    if (!calls.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(shapeVao_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(float)),
                     upload_.data(), GL_STREAM_DRAW);
        if (surfaces_.Texture()) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.Texture());
            glActiveTexture(GL_TEXTURE0);
        }
        const glm::mat4 viewProj = vp.projection * vp.view;
        const Program* current = nullptr;
        for (const auto& [group, offset] : calls) {
            const Program& p = ProgramFor(group->surfaced, light.IsPoint(), group->pictured);
            if (&p != current) {
                current = &p;
                glUseProgram(p.id);
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
                glUniform4fv(p.light, 1, glm::value_ptr(light.toLight));
                glUniform3fv(p.lightColor, 1, glm::value_ptr(light.color));
                glUniform3fv(p.ambient, 1, glm::value_ptr(light.ambient));
                glUniform1f(p.range, light.range);
                glUniform1i(p.atlas, 0);
                glUniform1i(p.surfaces, 1);
            }
            InstanceAttributes(6, 8, kInstanceFloats, offset);
            const MeshRange& mesh = meshes_[static_cast<std::size_t>(group->mesh)];
            glDrawElementsInstanced(
                GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT,
                reinterpret_cast<void*>(static_cast<std::size_t>(mesh.firstIndex) * 2),
                static_cast<GLsizei>(group->order.size()));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
    }
    DrawShades(vp, stats);
}

void WorldDrawer::DrawShades(const ViewProjection& vp, Stats& stats) {
    const int count = static_cast<int>(shades_.size() / kShadeFloats);
    if (count == 0) return;
    stats.shades += count;
    // Darkens what is already drawn; reads the depth (furniture in front hides it) but does not
    // write it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shadeProgram_.id);
    const glm::mat4 viewProj = vp.projection * vp.view;
    glUniformMatrix4fv(shadeProgram_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(shadeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadeInstanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shades_.size() * sizeof(float)),
                 shades_.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
}
