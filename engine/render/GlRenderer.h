#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/ScissorClips.h"
#include "engine/render/SkylinePacker.h"

class AssetDatabase;
class Camera;
class Engine;
class Font;
class GameObject;
class WorldDrawer;
struct IdPass;

// Draws a running scene with OpenGL ES 3 (WebGL 2 on the web) into the current framebuffer:
// the view camera's world in its room's light (WorldDrawer), then every canvas in one batch of
// quads. Pictures and glyphs share one atlas texture; a picture is drawn from its description
// the first time it is shown, a picture with slice insets as nine parts whose corners keep
// their size. A button tapped a moment ago is drawn pressed. An opaque panel over most of the
// screen (a dialog, the fade) hides what lies under it, which is drawn only around it. Needs a
// current GL context for its whole life.
class GlRenderer {
  public:
    struct Stats {
        int boxes = 0;  // shapes of every kind
        int shades = 0;
        int quads = 0;
        int drawCalls = 0;
        // Pixels under an opaque panel over most of the screen, where nothing under it was drawn.
        long long hiddenPx = 0;
    };

    explicit GlRenderer(const AssetDatabase& assets);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False, with the driver's message, when the shaders did not build.
    bool Ready(std::string& error) const;
    // framebufferPx: pixels of the target; screenDp: the same screen in dp. With ids, an id
    // pass: the same frame in flat colours (see IdPass); a picture or a letter keeps its
    // shape (what of it is more than half opaque).
    void Render(const Engine& engine, glm::ivec2 framebufferPx, glm::vec2 screenDp,
                const IdPass* ids = nullptr);
    const Stats& LastFrame() const { return stats_; }
    // Every frame drawn as it finally looks, pictures and surfaces drawn in full in the frame
    // that first shows them (captures). Otherwise a frame spends a few milliseconds at most on
    // new ones: the pictures left over show a frame or two later, new surfaces as sketches.
    void SetCompleteFrames(bool complete) { complete_ = complete; }
    int AtlasSize() const { return packer_.Width(); }
    int AtlasHeight() const { return packer_.Height(); }
    // Variants of the world program built so far.
    int WorldPrograms() const;

  private:
    void DrawFrame(const Engine& engine, glm::ivec2 framebufferPx, glm::vec2 screenDp,
                   const IdPass* ids);
    struct AtlasEntry {
        glm::vec4 uv{0.0f};  // u0, v0, u1, v1
        glm::vec2 sizePx{0.0f};
        glm::vec2 offsetPx{0.0f};  // glyphs: from the pen on the baseline to the top left
        float advancePx = 0.0f;
        glm::vec4 sliceDp{0.0f}, slicePx{0.0f};  // left, top, right, bottom insets
        glm::vec2 sizeDp{0.0f};                  // pictures: their own size
        bool keepAspect = false;                 // pictures: fitted, never stretched
        bool opaqueMiddle = false;               // nine-part pictures: no light through it
        std::uint64_t shownIn = 0;               // the last frame that drew it
    };
    // A text's lines at one pixel size and width, with the width of each.
    struct Lines {
        std::vector<std::u32string> text;
        std::vector<float> widths;
    };
    using LinesKey = std::tuple<std::string, int, float>;
    struct UiVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    void CreateAtlas(glm::ivec2 size);
    // The size a full atlas starts over at: room for what the last frame drew.
    glm::ivec2 SizeForLastFrame() const;
    void GrowAtlasTaller();
    void DrawUi(std::vector<UiElement>::const_iterator begin,
                std::vector<UiElement>::const_iterator end, glm::vec2 screenDp, float pxPerDp,
                double now, const ScissorClips& clips, const IdPass* ids);
    // The pixels (x, y, width, height from the top left) an overlay element covers in opaque
    // colour: a plain rectangle, or the middle of a nine-part picture whose middle is opaque.
    std::optional<glm::ivec4> OpaqueArea(const UiElement& element, float pxPerDp, double now) const;
    // The edges across and down, in pixels, of a nine-part picture's parts drawn in rectPx.
    struct SliceGrid {
        float xs[4], ys[4];
    };
    static SliceGrid GridOf(glm::vec4 rectPx, const AtlasEntry& picture, float pxPerDp);
    static bool DrawnInNineParts(const UiElement& element, const AtlasEntry& picture);
    // Over the world, under the UI: that the view goes on past the screen's edges.
    void DrawPanCue(const Engine& engine, const Camera& camera, glm::vec2 screenDp, float pxPerDp,
                    const ScissorClips& clips);
    void FlushUi(glm::vec2 screenDp, float pxPerDp, const ScissorClips& clips, const IdPass* ids);
    void SlicedQuads(glm::vec4 rectPx, const AtlasEntry& picture, float pxPerDp, glm::vec4 color);
    const AtlasEntry* Picture(const std::string& name);
    const AtlasEntry* Glyph(char32_t codepoint, int pixelHeight);
    bool Upload(int w, int h, const std::vector<std::uint8_t>& premultipliedRgba,
                AtlasEntry& entry);
    void Quad(glm::vec4 rectPx, glm::vec4 uv, glm::vec4 color);
    const Lines& Wrapped(const std::string& text, int px, float widthPx);
    void TextQuads(const std::string& text, glm::vec4 rectPx, float pixelHeight, glm::vec4 color);

    const AssetDatabase& assets_;
    const Font* font_ = nullptr;
    std::string error_;
    std::unique_ptr<WorldDrawer> world_;
    bool complete_ = false;
    double pictureMsThisFrame_ = 0.0;
    int picturesDrawnThisFrame_ = 0;
    unsigned uiProgram_ = 0;
    int uScreen_ = -1, uUiAtlas_ = -1, uUiIds_ = -1;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    unsigned atlas_ = 0;
    SkylinePacker packer_;
    bool atlasFull_ = false;
    int maxRows_ = 0;          // how tall the atlas may grow before it starts over
    double overflowPx_ = 0.0;  // asked for since the atlas filled, with no room for it
    std::uint64_t frameCount_ = 0;
    unsigned languageDrawn_ = 0;  // the language's generation the atlas's pictures were drawn in
    glm::vec4 whiteUv_{0.0f};
    std::map<std::string, AtlasEntry> pictures_;
    std::set<std::string> failedPictures_;
    std::map<std::pair<char32_t, int>, AtlasEntry> glyphs_;
    // Wrapping text every frame would measure each label's words again and again.
    std::map<LinesKey, Lines> lines_, linesBefore_;
    std::vector<UiVertex> uiVertices_;
    Stats stats_;
};
