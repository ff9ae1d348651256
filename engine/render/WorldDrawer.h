#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SceneLight.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SurfaceLayers.h"

class AssetDatabase;
class Camera;
class GameObject;
class MeshRenderer;
struct ViewProjection;

// Draws the world's shapes (boxes, wedges and cylinders of every MeshRenderer) with one
// instanced call per shape and look (plain or patterned, with or without a picture), nearest
// first, then the soft contact shades under them in one more. Needs a current GL context for
// its whole life.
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
    // framebuffer with the atlas bound to texture unit 0.
    void Draw(const ViewProjection& vp, const SceneLight& light, const Roots& roots,
              bool skipCameraCanvases, double now, bool complete, Stats& stats);

  private:
    struct Program {
        unsigned id = 0;
        int viewProj = -1, light = -1, lightColor = -1, ambient = -1, range = -1, atlas = -1,
            surfaces = -1;
    };
    struct MeshRange {
        int firstIndex = 0, indexCount = 0;
    };
    // The instances of one shape and look, drawn in one call.
    struct Group {
        int mesh = 0;
        bool surfaced = false;
        bool pictured = false;
        std::vector<float> instances;
        std::vector<std::pair<float, int>> order;  // view depth, instance
    };

    int MeshFor(const MeshRenderer& renderer);
    int AddMesh(const ShapeMesh& mesh);
    Group& GroupFor(int mesh, bool surfaced, bool pictured);
    const Program& ProgramFor(bool surfaced, bool pixelLight, bool pictured);
    void Collect(const ViewProjection& vp, const Roots& roots, bool skipCameraCanvases, double now);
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
    std::vector<float> upload_, shades_;
};
