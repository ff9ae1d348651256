#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SceneLight.h"
#include "engine/render/ScissorClips.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SurfaceLayers.h"

class AssetDatabase;
class Camera;
class GameObject;
class MeshRenderer;
struct IdPass;
struct ViewProjection;

// Draws the world's shapes (boxes, wedges and cylinders of every MeshRenderer) nearest first,
// with one instanced call per shape and look (plain or patterned, with or without a picture)
// in each of a few slabs of depth, faces turned away from the camera culled; then the soft
// contact shades under them in one more. Needs a current GL context for its whole life.
class WorldDrawer {
  public:
    // The atlas rectangle (u0, v0, u1, v1) of a picture, or null while it is not there.
    using PictureLookup = std::function<const glm::vec4*(const std::string& name)>;
    using Roots = std::vector<std::pair<const GameObject*, glm::mat4>>;
    struct Stats {
        int shapes = 0;
        int shades = 0;
        int drawCalls = 0;
    };

    WorldDrawer(const AssetDatabase& assets, PictureLookup pictures);
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    // False, with the driver's message, when the shade program or a variant built so far did
    // not build.
    bool Ready(std::string& error) const;
    int Programs() const { return static_cast<int>(programs_.size()); }
    // Surfaces first shown in earlier frames are painted in full: all at once when complete
    // (a capture), else within a few milliseconds.
    void BeginFrame(bool complete);
    // The trees from each root (with the world matrix above it), in the camera's view and
    // light, at game time now (for the pressed look of tapped objects). Draws into the bound
    // framebuffer, only within clips, with the atlas bound to texture unit 0. With ids, every
    // shape is drawn flat in its id's colour, unlit and without shades.
    void Draw(const ViewProjection& vp, const SceneLight& light, const Roots& roots,
              bool skipCameraCanvases, double now, bool complete, Stats& stats,
              const ScissorClips& clips, const IdPass* ids = nullptr);
    // The atlas grew taller while shapes were being gathered: the picture rectangles gathered
    // so far, in the atlas's shares, are scaled up and down by this.
    void PictureRowsScaled(float by);

  private:
    struct Program {
        unsigned id = 0;
        int viewProj = -1, light = -1, lightColor = -1, ambient = -1, range = -1, atlas = -1,
            surfaces = -1;
    };
    struct MeshRange {
        int firstIndex = 0, indexCount = 0;
    };
    // The instances of one shape and look, drawn in one call per depth slab.
    struct Group {
        int mesh = 0;
        bool surfaced = false;
        bool pictured = false;
        bool cutout = false;    // only the picture's drawn parts (MeshRenderer::pictureCutout)
        bool mirrored = false;  // a negative scale turns the triangles' winding round
        std::vector<float> instances;
        int slab = -1;  // the last slab given a call
    };
    // A shape in the frame's nearest-first order.
    struct Ordered {
        float depth = 0.0f;
        int group = 0, instance = 0;
        glm::vec4 bounds{0.0f};  // the sphere round it: centre in the world, radius
        bool operator<(const Ordered& other) const { return depth < other.depth; }
    };
    struct Call {
        int group = 0;
        std::size_t byteOffset = 0;
        int count = 0;
    };

    int MeshFor(const MeshRenderer& renderer);
    int AddMesh(const ShapeMesh& mesh);
    Group& GroupFor(int mesh, bool surfaced, bool pictured, bool cutout, bool mirrored);
    const Program& ProgramFor(bool surfaced, bool pixelLight, bool pictured, bool cutout);
    void Collect(const ViewProjection& vp, const Roots& roots, bool skipCameraCanvases, double now);
    // id: the id of the nearest object above with one (an id pass only).
    void Walk(const GameObject& o, const glm::mat4& parent, bool pressed, std::uint32_t id);
    // The surfaces named anywhere in the trees being drawn, for the surface layers' room.
    std::set<std::string> SurfacesNamed() const;
    void Order();
    // The frame's calls with only the shapes that can reach a strip of the framebuffer (x, y,
    // width, height from the top left), in the same order, uploaded for DrawShapes.
    void CallsInStrip(const ViewProjection& vp, glm::ivec4 strip, glm::ivec2 framebufferPx);
    void DrawShapes(const ViewProjection& vp, const SceneLight& light,
                    const std::vector<Call>& calls, Stats& stats);
    void DrawShades(const ViewProjection& vp, Stats& stats);

    const AssetDatabase& assets_;
    PictureLookup pictures_;
    SurfaceLayers surfaces_;
    std::string error_;
    std::map<int, Program> programs_;  // by variant
    Program shadeProgram_;
    unsigned shapeVao_ = 0, shapeVbo_ = 0, shapeIbo_ = 0, instanceVbo_ = 0;
    unsigned shadeVao_ = 0, shadeVbo_ = 0, shadeInstanceVbo_ = 0;
    std::vector<ShapeVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<MeshRange> meshes_;
    std::map<int, int> cylinderMeshes_;  // by segments
    int boxMesh_ = 0, wedgeMesh_ = 0;
    std::vector<Group> groups_;
    std::vector<Ordered> order_;
    std::vector<Call> calls_, stripCalls_;
    std::vector<float> upload_, stripUpload_, shades_;
    std::vector<glm::vec4> uploadBounds_;  // of each instance in upload_
    // What the walk of one Collect reads; kept here so the walk needs no closure.
    struct Walking {
        const ViewProjection* vp = nullptr;
        const Roots* roots = nullptr;
        glm::vec4 planes[6];
        bool skipCameraCanvases = false;
        double now = 0.0;
        const IdPass* ids = nullptr;
    } walking_;
};
