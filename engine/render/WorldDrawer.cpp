/*
 * Draws a scene's shapes and their contact shades with instanced GL calls. A walk over the object
 * tree drops what lies outside the view and appends each remaining shape's numbers to a group that
 * shares mesh, shader look and winding. The shapes are then sorted by depth, cut into slabs and
 * copied into one upload buffer with a list of calls. If the frame is clipped to strips, calls and
 * buffer are thinned out again for each strip. Shapes are drawn first and the shades over them, as
 * the shades darken pixels already there.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <iostream>
#include <set>

#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/IdPass.h"
#include "engine/render/WorldShaders.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/Clickable.h"
#include "platform/ContactShade.h"
#include "platform/CylinderRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/WedgeRenderer.h"

namespace {
// Eight vec4 attributes: 16 floats of matrix, 4 of colour and glow, 4 of picture rectangle, 4 of
// faces, layer and repeats per metre, and 4 that start with brightness. Walk appends them in this
// order, and DrawShapes binds them from location 6.
constexpr int kInstanceFloats = 32;
// The rectangle takes floats 20 to 23, so its second and fourth values are at 21 and 23.
constexpr int kInstancePictureV0 = 21, kInstancePictureV1 = 23;  // of the picture's rectangle
constexpr int kShadeFloats = 16;
constexpr float kPressedBrightness = 0.72f;
// A contact shade lies this far above the bottom of its object's box, clear of the floor's
// depth values, so it neither flickers into the floor nor floats visibly above it.
constexpr float kShadeLift = 0.004f;

// The frame's nearest-first order is cut into this many slabs of depth, each with one call
// per look it holds: finer costs more in calls than it saves in hidden pixels.
constexpr int kSlabs = 4;

// One bit for each choice, so each combination has its own key: surfaced and pictured alone give 1
// + 4 = 5.
int Variant(bool surfaced, bool pixelLight, bool pictured, bool cutout) {
    return (surfaced ? 1 : 0) | (pixelLight ? 2 : 0) | (pictured ? 4 : 0) | (cutout ? 8 : 0);
}

// Every surface the renderers under o name, shown or not.
void SurfacesUnder(const GameObject& o, std::set<std::string>& names) {
    // Unlike Walk, this does not look at whether the object is active or the renderer enabled, so
    // room is made for surfaces that may appear later.
    if (auto* mesh = o.GetComponent<MeshRenderer>(); mesh && mesh->surface.IsSet())
        names.insert(mesh->surface.name);
    for (const auto& child : o.Children()) SurfacesUnder(*child, names);
}

// Works on the vertex array and GL_ARRAY_BUFFER bound at the time. The byte offset lets one buffer
// hold many calls' instances: each call points the attributes at its own first instance.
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

// Needs a current GL context. A shade program that fails to link leaves its message in error_,
// which Ready reports.
WorldDrawer::WorldDrawer(const AssetDatabase& assets, PictureLookup pictures)
    : assets_(assets),
      pictures_(std::move(pictures)),
      surfaces_(assets, [this] { return SurfacesNamed(); }) {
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
    // All six are read as three floats. For the two-float pictureUv and surfaceAt the third is the
    // member that follows them in ShapeVertex, `front` and `pinned`, so the order of those members
    // matters.
    for (GLuint loc = 0; loc < 6; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[loc]));
    }
    // Its attributes are not set here, because DrawShapes points them at a different offset for
    // each call.
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(0);
    // AddMesh uploads into the buffers made above, so it has to come after them.
    boxMesh_ = AddMesh(UnitBox());
    wedgeMesh_ = AddMesh(UnitWedge());

    glGenVertexArrays(1, &shadeVao_);
    glBindVertexArray(shadeVao_);
    glGenBuffers(1, &shadeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shadeVbo_);
    // A unit square as two triangles, stretched and placed by each shade's instance data.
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

// The GL context must still be current.
WorldDrawer::~WorldDrawer() {
    GLuint buffers[] = {shapeVbo_, shapeIbo_, instanceVbo_, shadeVbo_, shadeInstanceVbo_};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {shapeVao_, shadeVao_};
    glDeleteVertexArrays(2, arrays);
    for (auto& [variant, program] : programs_) glDeleteProgram(program.id);
    glDeleteProgram(shadeProgram_.id);
}

// ProgramFor adds to the same text, so this can turn false later, when a variant first needed in
// play does not build.
bool WorldDrawer::Ready(std::string& error) const {
    error = error_;
    return error_.empty();
}

// Appends the shape to the shared arrays and uploads them whole. Earlier ranges stay right because
// nothing before them moves.
int WorldDrawer::AddMesh(const ShapeMesh& mesh) {
    // A shape's indices count from its own first vertex, so they are shifted by the vertices
    // already there. Box, wedge and a cylinder for each count from 3 to 64 come to under 9000
    // vertices, well within 16 bits.
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    MeshRange range;
    range.firstIndex = static_cast<int>(indices_.size());
    range.indexCount = static_cast<int>(mesh.indices.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::uint16_t i : mesh.indices) indices_.push_back(static_cast<std::uint16_t>(base + i));
    meshes_.push_back(range);
    // The index buffer binding belongs to the vertex array, so the array must be bound before
    // GL_ELEMENT_ARRAY_BUFFER is filled; GL_ARRAY_BUFFER is not part of it and is bound
    // separately.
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
        // Clamped to the same range as in UnitCylinder, so renderers asking for 64 and 100
        // segments share one mesh.
        const int segments = std::clamp(cylinder->segments, 3, 64);
        if (auto it = cylinderMeshes_.find(segments); it != cylinderMeshes_.end())
            return it->second;
        return cylinderMeshes_[segments] = AddMesh(UnitCylinder(segments));
    }
    if (dynamic_cast<const WedgeRenderer*>(&renderer)) return wedgeMesh_;
    return boxMesh_;
}

// The reference is good until the next call, which may add a group and move the others. Groups are
// kept from frame to frame, so the few looks in use are soon all found here.
WorldDrawer::Group& WorldDrawer::GroupFor(int mesh, bool surfaced, bool pictured, bool cutout,
                                          bool mirrored) {
    for (Group& g : groups_)
        if (g.mesh == mesh && g.surfaced == surfaced && g.pictured == pictured &&
            g.cutout == cutout && g.mirrored == mirrored)
            return g;
    groups_.push_back({mesh, surfaced, pictured, cutout, mirrored, {}, -1});
    return groups_.back();
}

// A variant that fails to build is stored as well, so it is neither built nor reported again.
const WorldDrawer::Program& WorldDrawer::ProgramFor(bool surfaced, bool pixelLight, bool pictured,
                                                    bool cutout) {
    const int variant = Variant(surfaced, pixelLight, pictured, cutout);
    if (auto it = programs_.find(variant); it != programs_.end()) return it->second;
    std::string defines = std::string(surfaced ? "#define SURFACE\n" : "") +
                          (pixelLight ? "#define PIXEL_LIGHT\n" : "") +
                          (pictured ? "#define PICTURE\n" : "") +
                          (cutout ? "#define CUTOUT\n" : "");
    Program p;
    std::string failed;
    p.id = LinkProgram(kWorldVertex, kWorldFragment, defines, failed);
    if (!failed.empty()) {
        // Found in the middle of play: said once, as its shapes will be missing.
        std::cerr << "world shader variant " << variant << " did not build: " << failed << '\n';
        error_ += failed;
    }
    // A uniform that a variant does not use gets location -1, which GL ignores when it is set, so
    // DrawShapes can set them all without asking which variant it has.
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    p.light = glGetUniformLocation(p.id, "uLight");
    p.lightColor = glGetUniformLocation(p.id, "uLightColor");
    p.ambient = glGetUniformLocation(p.id, "uAmbient");
    p.range = glGetUniformLocation(p.id, "uRange");
    p.atlas = glGetUniformLocation(p.id, "uAtlas");
    p.surfaces = glGetUniformLocation(p.id, "uSurfaces");
    return programs_[variant] = p;
}

// Surfaces sketched in earlier frames are painted in full here, all of them for a complete frame
// and otherwise within Refine's time budget.
void WorldDrawer::BeginFrame(bool complete) {
    if (surfaces_.Pending()) surfaces_.Refine(complete);
}

// Gathers the frame's instances, sort entries and shades afresh. What stays the same for the whole
// walk is kept in walking_ instead of being passed down the tree.
void WorldDrawer::Collect(const ViewProjection& vp, const Roots& roots, bool skipCameraCanvases,
                          double now) {
    for (Group& g : groups_) g.instances.clear();
    order_.clear();
    shades_.clear();
    walking_.vp = &vp;
    walking_.roots = &roots;
    walking_.skipCameraCanvases = skipCameraCanvases;
    walking_.now = now;
    // The six planes of the view, inside positive, each of unit normal (Gribb and Hartmann).
    glm::mat4 clip = glm::transpose(vp.projection * vp.view);
    glm::vec4* planes = walking_.planes;
    // After the transpose clip[0] to clip[3] are the matrix's rows, so clip[3] + clip[0] stands
    // for w + x >= 0, the left edge; the others follow for right, bottom, top, near and far.
    planes[0] = clip[3] + clip[0], planes[1] = clip[3] - clip[0], planes[2] = clip[3] + clip[1];
    planes[3] = clip[3] - clip[1], planes[4] = clip[3] + clip[2], planes[5] = clip[3] - clip[2];
    // With unit normals the dot product in Walk is a distance in world units, which can be
    // compared with a radius.
    for (int i = 0; i < 6; ++i) planes[i] /= glm::length(glm::vec3(planes[i]));
    for (const auto& [root, base] : roots) Walk(*root, base, false, IdPass::kScenery);
    walking_.roots = nullptr;  // the caller's, gone after this frame
}

// Corrects picture rectangles already gathered when the rows they refer to are rescaled: by 0.5, a
// rectangle from 0.2 to 0.6 becomes 0.1 to 0.3. It has to happen before Order copies the instances
// into upload_.
void WorldDrawer::PictureRowsScaled(float by) {
    for (Group& g : groups_)
        for (std::size_t i = 0; i < g.instances.size(); i += kInstanceFloats) {
            g.instances[i + kInstancePictureV0] *= by;
            g.instances[i + kInstancePictureV1] *= by;
        }
}

// Called back by surfaces_ when it needs room, which can happen in the middle of Walk. The roots
// are known only during Collect; at other times the set is empty.
std::set<std::string> WorldDrawer::SurfacesNamed() const {
    std::set<std::string> names;
    if (walking_.roots)
        for (const auto& [root, base] : *walking_.roots) SurfacesUnder(*root, names);
    return names;
}

// Visits an object before its children. The pressed state and the id pass down the tree: a pressed
// button darkens everything under it, and a child without an id of its own takes its parent's.
void WorldDrawer::Walk(const GameObject& o, const glm::mat4& parent, bool pressed,
                       std::uint32_t id) {
    // Leaves out the whole subtree, not just this object.
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (walking_.skipCameraCanvases && IsCameraCanvas(o)) return;
    const Transform& t = o.transform();
    glm::mat4 world = parent * t.LocalMatrix();
    if (auto* button = SceneIndex::Find<Clickable>(o, SceneIndex::kClickable))
        pressed = pressed || button->ShowsPressed(walking_.now);
    const IdPass* ids = walking_.ids;
    if (ids)
        if (auto it = ids->ids.find(&o); it != ids->ids.end()) id = it->second;
    auto* mesh = SceneIndex::Find<MeshRenderer>(o, SceneIndex::kMeshRenderer);
    if (mesh && mesh->enabled) {
        // The size goes into the shape's own matrix only; children get `world`, so a parent's size
        // does not stretch them.
        glm::mat4 model = world * glm::scale(glm::mat4(1.0f), mesh->size);
        // Shapes wholly outside the view never reach the GL: a room is mostly behind you.
        glm::vec4 centre = model[3];
        // The columns are the box's full sides, so for sides at right angles this is half its
        // diagonal: 3, 4 and 12 give 0.5 * 13 = 6.5. The sphere holds the shape whichever way it
        // is turned.
        float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                        glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                        glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
        bool outside = false;
        for (const glm::vec4& plane : walking_.planes)
            if (glm::dot(plane, centre) < -radius) outside = true;
        if (!outside) {
            // An id pass asks for neither surfaces nor pictures, so it causes no layer to be
            // painted.
            const SurfaceLayers::Layer* layer =
                mesh->surface.IsSet() && !ids ? surfaces_.Find(mesh->surface.name) : nullptr;
            // The id pass draws a cut-out whole: a tap anywhere on its shape takes it.
            const glm::vec4* pic =
                mesh->picture.IsSet() && !ids ? pictures_(mesh->picture.name) : nullptr;
            const bool cutout = mesh->pictureCutout && pic;
            // A negative determinant turns the shape inside out and reverses its winding. Such
            // shapes need a group of their own, as the front face is set once per call.
            const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
            // Until its picture is in the atlas a cut-out is left out, not drawn as a square.
            if (mesh->pictureCutout && mesh->picture.IsSet() && !pic && !ids) {
                // Only this shape is left out; its children are still visited here, since the
                // return skips the loop at the end.
                for (const auto& child : o.Children()) Walk(*child, world, pressed, id);
                return;
            }
            Group& g = GroupFor(MeshFor(*mesh), layer != nullptr, pic != nullptr, cutout, mirrored);
            const float* m = glm::value_ptr(model);
            // Must come before the instance's floats are added, as its number is taken from the
            // present size: 64 floats mean this is instance 2. The group is stored by index
            // because groups_ may move when it grows.
            order_.push_back({(walking_.vp->view * centre).z + radius,
                              static_cast<int>(&g - groups_.data()),
                              static_cast<int>(g.instances.size() / kInstanceFloats),
                              glm::vec4(glm::vec3(centre), radius)});
            // From here to the brightness exactly kInstanceFloats values must be added, or every
            // later instance in the group is read from the wrong place.
            g.instances.insert(g.instances.end(), m, m + 16);
            const glm::vec4 colour = ids     ? glm::vec4(IdPass::Colour(id), 1.0f)
                                     : layer ? mesh->surfaceTint
                                             : mesh->color;
            const float glow = ids ? 1.0f : std::clamp(mesh->glow, 0.0f, 1.0f);
            g.instances.insert(g.instances.end(), {colour.r, colour.g, colour.b, glow});
            glm::vec4 uv = pic ? *pic : glm::vec4(0.0f);
            g.instances.insert(g.instances.end(), {uv.x, uv.y, uv.z, uv.w});
            // 0 shows no picture, 1 shows it on the front only and 2 on every face.
            float faces = pic ? (mesh->pictureOnAllFaces ? 2.0f : 1.0f) : 0.0f;
            glm::vec2 perMetre = layer ? layer->perMetre : glm::vec2(1.0f);
            g.instances.insert(g.instances.end(),
                               {faces, layer ? layer->index : 0.0f, perMetre.x, perMetre.y});
            // Pressed shapes are not darkened in an id pass, where the colour stands for the id.
            g.instances.insert(g.instances.end(),
                               {pressed && !ids ? kPressedBrightness : 1.0f, 0.0f, 0.0f, 0.0f});
            auto* shade = SceneIndex::Find<ContactShade>(o, SceneIndex::kContactShade);
            if (!ids && shade && shade->enabled && shade->strength > 0.0f) {
                glm::vec3 axisX(model[0]), axisZ(model[2]);
                float halfX = 0.5f * glm::length(axisX), halfZ = 0.5f * glm::length(axisZ);
                // A side of zero length has no direction, and the divisions below would be by
                // zero.
                if (halfX > 0.0f && halfZ > 0.0f) {
                    // The middle of the unit shape's underside, raised along the world's y
                    // whichever way the object is turned.
                    glm::vec3 bottom =
                        glm::vec3(model * glm::vec4(0, -0.5f, 0, 1)) + glm::vec3(0, kShadeLift, 0);
                    bool round = dynamic_cast<const CylinderRenderer*>(mesh) != nullptr;
                    float corner = round ? std::min(halfX, halfZ) : 0.02f;
                    // Four vec4s, kShadeFloats in all. The axes have length 2 * halfX and 2 *
                    // halfZ, so the divisions make them unit vectors, each followed by its half
                    // length.
                    shades_.insert(
                        shades_.end(),
                        {bottom.x, bottom.y, bottom.z, shade->spread, axisX.x / (2 * halfX),
                         axisX.y / (2 * halfX), axisX.z / (2 * halfX), halfX, axisZ.x / (2 * halfZ),
                         axisZ.y / (2 * halfZ), axisZ.z / (2 * halfZ), halfZ,
                         std::clamp(shade->strength, 0.0f, 1.0f), corner, 0, 0});
                }
            }
        }
    }
    for (const auto& child : o.Children()) Walk(*child, world, pressed, id);
}

void WorldDrawer::Order() {
    // Nearest first over the whole frame, so the depth test throws away hidden pixels before
    // they are shaded (a software rasteriser pays for every pixel it shades). One call per
    // shape and look would draw a far group's near shapes after a near group's far ones, so the
    // order is cut into slabs of depth, each with one call per look it holds, nearest first.
    std::sort(order_.begin(), order_.end());
    upload_.clear();
    uploadBounds_.clear();
    calls_.clear();
    // The marks left from the last frame would otherwise make a group look already gathered in a
    // slab of the same number.
    for (Group& g : groups_) g.slab = -1;
    const int count = static_cast<int>(order_.size());
    // With fewer shapes than kSlabs each gets its own slab; with none the loop does not run, so
    // there is no division by zero.
    const int slabs = std::min(kSlabs, count);
    for (int slab = 0; slab < slabs; ++slab) {
        // The cuts meet without gap or overlap: 10 shapes in 4 slabs give 0-2, 2-5, 5-7 and 7-10,
        // each end excluded.
        const int begin = count * slab / slabs, end = count * (slab + 1) / slabs;
        for (int i = begin; i < end; ++i) {
            Group& g = groups_[static_cast<std::size_t>(order_[i].group)];
            // The first shape of a group in a slab gathers all the others of that group, so later
            // ones are passed over. A slab ordered A, B, A becomes one call of two A's and then
            // one of B.
            if (g.slab == slab) continue;
            g.slab = slab;
            Call call{order_[i].group, upload_.size() * sizeof(float), 0};
            for (int j = i; j < end; ++j)
                if (order_[j].group == call.group) {
                    auto from = g.instances.begin() + order_[j].instance * kInstanceFloats;
                    upload_.insert(upload_.end(), from, from + kInstanceFloats);
                    // Kept in step with upload_: entry i holds the bounds of the instance that
                    // starts at float i * kInstanceFloats. CallsInStrip relies on this.
                    uploadBounds_.push_back(order_[j].bounds);
                    ++call.count;
                }
            calls_.push_back(call);
        }
    }
}

// Runs the frame's steps in order: collect, finish the sketches if the frame must be complete,
// order, upload, draw. The counts of shapes and shades go up even when the clips show nothing.
void WorldDrawer::Draw(const ViewProjection& vp, const SceneLight& light, const Roots& roots,
                       bool skipCameraCanvases, double now, bool complete, Stats& stats,
                       const ScissorClips& clips, const IdPass* ids) {
    // Set for the walk alone and cleared right after, so it does not outlast the caller's object.
    walking_.ids = ids;
    Collect(vp, roots, skipCameraCanvases, now);
    walking_.ids = nullptr;
    // Surfaces first seen in this frame are sketches; a capture waits for them in full.
    if (complete && surfaces_.Pending()) surfaces_.Refine(true);
    Order();
    stats.shapes += static_cast<int>(order_.size());
    stats.shades += static_cast<int>(shades_.size() / kShadeFloats);
    if (clips.ShowsNothing()) return;
    // With strips this upload would be wasted, since CallsInStrip fills the same buffer for each
    // strip.
    if (!calls_.empty() && clips.Strips().empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(float)),
                     upload_.data(), GL_STREAM_DRAW);
    }
    // Shades are not sorted out by strip, so one upload serves them all.
    if (!shades_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, shadeInstanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shades_.size() * sizeof(float)),
                     shades_.data(), GL_STREAM_DRAW);
    }
    // A null strip means no clipping, and the full call list is drawn.
    clips.Each([&](const glm::ivec4* strip) {
        if (strip) CallsInStrip(vp, *strip, clips.FramebufferPx());
        DrawShapes(vp, light, strip ? stripCalls_ : calls_, stats);
        DrawShades(vp, stats);
    });
}

// Builds stripCalls_ and its instance data from the calls made by Order, keeping their order, and
// so nearest first.
void WorldDrawer::CallsInStrip(const ViewProjection& vp, glm::ivec4 strip,
                               glm::ivec2 framebufferPx) {
    // The strip's edges as planes of the view, inside positive, a pixel wide of it; a shape
    // wholly outside them would only take the rasteriser's time and memory for nothing.
    const glm::vec2 size(framebufferPx);
    // Turns pixels into the -1 to 1 range of the view. In a framebuffer 800 wide, a strip from 200
    // to 600 gives 2 * 199 / 800 - 1 = -0.5025 and, on the right, 0.5025.
    const float left = 2.0f * (static_cast<float>(strip.x) - 1.0f) / size.x - 1.0f,
                right = 2.0f * (static_cast<float>(strip.x + strip.z) + 1.0f) / size.x - 1.0f;
    // The strip's y counts down from the top while the view's counts up, hence the reversed sign.
    const float top = 1.0f - 2.0f * (static_cast<float>(strip.y) - 1.0f) / size.y,
                bottom = 1.0f - 2.0f * (static_cast<float>(strip.y + strip.w) + 1.0f) / size.y;
    const glm::mat4 clip = glm::transpose(vp.projection * vp.view);
    // A point is inside the left edge when x >= left * w, which as a plane is clip[0] - left *
    // clip[3]; the other three are made the same way.
    glm::vec4 planes[] = {clip[0] - left * clip[3], right * clip[3] - clip[0],
                          clip[1] - bottom * clip[3], top * clip[3] - clip[1]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    stripUpload_.clear();
    stripCalls_.clear();
    for (const Call& call : calls_) {
        Call kept{call.group, stripUpload_.size() * sizeof(float), 0};
        // From bytes back to an instance number: an offset of 2560 bytes is 640 floats, or
        // instance 20.
        const std::size_t first = call.byteOffset / sizeof(float) / kInstanceFloats;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(call.count); ++i) {
            // The bounds hold the radius in w, so the centre needs its own w of 1 for the plane's
            // distance term to count.
            const glm::vec4 centre(glm::vec3(uploadBounds_[i]), 1.0f);
            bool outside = false;
            for (const glm::vec4& plane : planes)
                if (glm::dot(plane, centre) < -uploadBounds_[i].w) outside = true;
            if (outside) continue;
            auto from = upload_.begin() + static_cast<std::ptrdiff_t>(i * kInstanceFloats);
            stripUpload_.insert(stripUpload_.end(), from, from + kInstanceFloats);
            ++kept.count;
        }
        if (kept.count) stripCalls_.push_back(kept);
    }
    // Replaces the previous strip's instances, so a strip's shapes have to be drawn before the
    // next one is prepared.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stripUpload_.size() * sizeof(float)),
                 stripUpload_.data(), GL_STREAM_DRAW);
}

// Expects instanceVbo_ to hold the data that the calls' offsets refer to, and the picture atlas to
// be bound to texture unit 0.
void WorldDrawer::DrawShapes(const ViewProjection& vp, const SceneLight& light,
                             const std::vector<Call>& calls, Stats& stats) {
    if (calls.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Every shape is closed and wound the same way round, so a face turned away from the
    // camera always lies behind one turned to it: dropped before it is rasterised.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindVertexArray(shapeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Asked for at draw time, because the walk may have replaced the texture with a bigger one.
    // Unit 0 is made active again so that later binds do not land on unit 1.
    if (surfaces_.Texture()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.Texture());
        glActiveTexture(GL_TEXTURE0);
    }
    const glm::mat4 viewProj = vp.projection * vp.view;
    const Program* current = nullptr;
    for (const Call& call : calls) {
        const Group& group = groups_[static_cast<std::size_t>(call.group)];
        const Program& p =
            ProgramFor(group.surfaced, light.IsPoint(), group.pictured, group.cutout);
        // Uniforms belong to a program, so they are set again only when the program differs from
        // the previous call's.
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
        // The meshes are wound clockwise seen from outside; a mirroring matrix turns that round,
        // and without the switch the outer faces would be the ones dropped.
        glFrontFace(group.mirrored ? GL_CCW : GL_CW);
        // Locations 6 to 13, after the six of the shape's vertices, pointed at this call's first
        // instance.
        InstanceAttributes(6, 8, kInstanceFloats, call.byteOffset);
        const MeshRange& mesh = meshes_[static_cast<std::size_t>(group.mesh)];
        // The start is given in bytes, two for each 16-bit index.
        glDrawElementsInstanced(
            GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT,
            reinterpret_cast<void*>(static_cast<std::size_t>(mesh.firstIndex) * 2), call.count);
        ++stats.drawCalls;
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void WorldDrawer::DrawShades(const ViewProjection& vp, Stats& stats) {
    const int count = static_cast<int>(shades_.size() / kShadeFloats);
    if (count == 0) return;
    // Darkens what is already drawn; reads the depth (furniture in front hides it) but does not
    // write it.
    glEnable(GL_DEPTH_TEST);
    // The test also passes at equal depth, unlike the one for shapes; DrawShapes sets its own
    // again each time.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Adds no colour of its own and scales what is there by one minus alpha: an alpha of 0.3
    // leaves 70 percent. Overlapping shades multiply, so their order does not matter.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shadeProgram_.id);
    const glm::mat4 viewProj = vp.projection * vp.view;
    glUniformMatrix4fv(shadeProgram_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(shadeVao_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    glBindVertexArray(0);
    // Must be turned on again, or later shapes would write no depth and a depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
}
