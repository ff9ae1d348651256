#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/input/ScreenFrame.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/input/WorldPan.h"
#include "engine/lang/Language.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/IdPass.h"
#include "engine/render/PanCue.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/SceneLight.h"
#include "engine/render/TextWrap.h"
#include "engine/render/WorldDrawer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Clickable.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
// The atlas starts small (a software GL keeps textures in the process's memory, and clears
// them whole): 1024 wide and 384 rows tall, which holds a screen's pictures and letters; it
// grows taller by an eighth of its width at a time, keeping what it holds, as pictures fill it,
// up to square. Once full it starts over, holding only what the screen shows from then on: as
// wide and as tall as what the last frame drew needs with room to spare (up to twice as tall as
// wide, and the largest size every GLES 3 device supports), and from there it grows to square
// again at most. So a walk through every room keeps one page about the size of one view's
// pictures, not every picture seen.
constexpr int kFirstAtlasSize = 1024;
constexpr int kFirstAtlasRows = 384;
constexpr int kMaxAtlasSize = 4096;
constexpr float kPictureScale = 2.0f;  // atlas pixels per dp of a picture
constexpr int kMaxPicturePx = 512;
constexpr double kPictureBudgetMs = 5.0;

int MaxRows(int width) {
    return std::min(kMaxAtlasSize, 2 * width);
}
const glm::vec4 kBackground{0.17f, 0.15f, 0.13f, 1.0f};
// How a tapped button looks for a moment: lower by this much, and darker.
constexpr float kPressedDropDp = 2.0f;
constexpr float kPressedTone = 0.78f;

// The largest rectangle of the picture's own proportions centred in r.
glm::vec4 Fitted(glm::vec4 r, glm::vec2 pictureDp) {
    const float scale = std::min(r.z / pictureDp.x, r.w / pictureDp.y);
    const glm::vec2 size = pictureDp * scale;
    return {r.x + (r.z - size.x) * 0.5f, r.y + (r.w - size.y) * 0.5f, size.x, size.y};
}

// A sliced picture shown at nearly its own size and shape (a slot) is one quad, not nine:
// its corners then change by under a quarter, and a software rasteriser pays for every
// triangle.
bool NearlyOwnShape(glm::vec4 rectDp, glm::vec2 pictureDp) {
    const float sx = rectDp.z / pictureDp.x, sy = rectDp.w / pictureDp.y;
    return std::abs(sx - sy) <= 0.02f * std::max(sx, sy) && sx > 0.75f && sx < 1.25f;
}

// Whether the element is a button, or lies on one, that was tapped a moment ago.
bool ShowsPressedButton(const GameObject& element, double now) {
    for (const GameObject* o = &element; o && o->GetComponent<RectTransform>(); o = o->Parent())
        if (const auto* button = o->GetComponent<Clickable>(); button && button->ShowsPressed(now))
            return true;
    return false;
}

// An element's rectangle in pixels and the tone over its colours: a button just tapped sinks
// a little and darkens, with everything on it.
struct Look {
    glm::vec4 rectPx;
    glm::vec4 tone{1.0f};
};
Look LookOf(const UiElement& e, float pxPerDp, double now) {
    Look look{e.rect * pxPerDp};
    if (ShowsPressedButton(*e.object, now)) {
        look.rectPx.y += kPressedDropDp * e.scale * pxPerDp;
        look.tone = glm::vec4(glm::vec3(kPressedTone), 1.0f);
    }
    return look;
}

// The picture an Image or RawImage element shows (unset: a plain rectangle) and its colour;
// null for any other element, and for an Image with no picture that leaves its rectangle empty.
const Picture* ShownPicture(const UiElement& e, glm::vec4& color) {
    if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
        if (!image->sprite.IsSet() && !image->fillWhenEmpty) return nullptr;
        color = image->color;
        return &image->sprite;
    }
    if (auto* raw = dynamic_cast<const RawImage*>(e.graphic)) {
        color = raw->color;
        return &raw->texture;
    }
    return nullptr;
}

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform bool uIds;
out vec4 outColor;
void main() {
    vec4 t = texture(uAtlas, vUv);
    if (uIds) {
        if (t.a < 0.5) discard;
        outColor = vec4(vColor.rgb, 1.0);
        return;
    }
    outColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

}  // namespace

GlRenderer::GlRenderer(const AssetDatabase& assets)
    : assets_(assets), font_(Font::Regular()), packer_(kFirstAtlasSize, kFirstAtlasRows) {
    uiProgram_ = LinkProgram(kUiVertex, kUiFragment, "", error_);
    uScreen_ = glGetUniformLocation(uiProgram_, "uScreen");
    uUiAtlas_ = glGetUniformLocation(uiProgram_, "uAtlas");
    uUiIds_ = glGetUniformLocation(uiProgram_, "uIds");
    world_ = std::make_unique<WorldDrawer>(assets, [this](const std::string& name) {
        const AtlasEntry* entry = Picture(name);
        return entry ? &entry->uv : nullptr;
    });

    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    glGenTextures(1, &atlas_);
    CreateAtlas({kFirstAtlasSize, kFirstAtlasRows});
}

namespace {
void AtlasStorage(int width, int height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

void GlRenderer::CreateAtlas(glm::ivec2 size) {
    atlasFull_ = false;
    overflowPx_ = 0.0;
    packer_ = SkylinePacker(size.x, size.y);
    maxRows_ = std::max(size.x, size.y);
    pictures_.clear();
    glyphs_.clear();
    glBindTexture(GL_TEXTURE_2D, atlas_);
    AtlasStorage(size.x, size.y);
    // A white patch for plain rectangles; sampled at its middle so filtering never bleeds.
    AtlasEntry white;
    Upload(4, 4, std::vector<std::uint8_t>(64, 255), white);
    whiteUv_ = glm::vec4((white.uv.x + white.uv.z) * 0.5f, (white.uv.y + white.uv.w) * 0.5f,
                         (white.uv.x + white.uv.z) * 0.5f, (white.uv.y + white.uv.w) * 0.5f);
}

GlRenderer::~GlRenderer() {
    world_.reset();
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteProgram(uiProgram_);
}

bool GlRenderer::Ready(std::string& error) const {
    // A variant of the world program built since the start may have failed too.
    std::string world;
    world_->Ready(world);
    error = error_ + world;
    return error.empty();
}

int GlRenderer::WorldPrograms() const {
    return world_->Programs();
}

glm::ivec2 GlRenderer::SizeForLastFrame() const {
    double shown = overflowPx_;
    auto add = [&](const AtlasEntry& e) {
        if (e.shownIn == frameCount_) shown += static_cast<double>(e.sizePx.x) * e.sizePx.y;
    };
    for (const auto& [name, entry] : pictures_) add(entry);
    for (const auto& [key, entry] : glyphs_) add(entry);
    // Half as much room again: packing leaves gaps, and the next view brings its own pictures.
    const double needed = 1.5 * shown;
    int width = kFirstAtlasSize;
    while (width < kMaxAtlasSize && static_cast<double>(width) * MaxRows(width) < needed)
        width *= 2;
    const int step = width / 8;
    const int rows = static_cast<int>(std::ceil(needed / width / step)) * step;
    return {width, std::clamp(rows, kFirstAtlasRows, MaxRows(width))};
}

void GlRenderer::GrowAtlasTaller() {
    const int width = packer_.Width(), before = packer_.Height();
    const int after = std::min(maxRows_, before + width / 8);
    GLuint taller = 0;
    glGenTextures(1, &taller);
    glBindTexture(GL_TEXTURE_2D, taller);
    AtlasStorage(width, after);
    // What the atlas holds is copied across on the GPU, to the same places.
    GLint readBefore = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBefore);
    GLuint from = 0;
    glGenFramebuffers(1, &from);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas_, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, before);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBefore));
    glDeleteFramebuffers(1, &from);
    glDeleteTextures(1, &atlas_);
    atlas_ = taller;
    packer_.GrowTo(after);
    // The same places are a smaller share of the taller atlas.
    const float shrink = static_cast<float>(before) / static_cast<float>(after);
    auto rescale = [shrink](AtlasEntry& e) { e.uv.y *= shrink, e.uv.w *= shrink; };
    for (auto& [name, entry] : pictures_) rescale(entry);
    for (auto& [key, entry] : glyphs_) rescale(entry);
    whiteUv_.y *= shrink, whiteUv_.w *= shrink;
    // So are the quads and shapes of this frame not yet drawn (those drawn already were drawn
    // from the atlas before).
    for (UiVertex& v : uiVertices_) v.v *= shrink;
    world_->PictureRowsScaled(shrink);
}

bool GlRenderer::Upload(int w, int h, const std::vector<std::uint8_t>& rgba, AtlasEntry& entry) {
    glm::ivec2 at;
    bool placed = packer_.Place(w, h, at);
    while (!placed && packer_.Height() < maxRows_ && std::max(w, h) < packer_.Width()) {
        GrowAtlasTaller();
        placed = packer_.Place(w, h, at);
    }
    if (!placed) {
        // Grown before the next frame; this one goes without. Something too big for any atlas
        // is left out rather than making every frame start the atlas over.
        if (w <= kMaxAtlasSize / 4 && h <= kMaxAtlasSize / 4) {
            atlasFull_ = true;
            overflowPx_ += static_cast<double>(w) * h;
        }
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    entry.uv = glm::vec4(at.x, at.y, at.x + w, at.y + h) /
               glm::vec4(packer_.Width(), packer_.Height(), packer_.Width(), packer_.Height());
    entry.sizePx = {w, h};
    return true;
}

namespace {
// Whether every texel that drawing the middle of a nine-part picture reads is opaque: the
// middle, between the insets, and the texel around it that linear filtering reaches into.
bool OpaqueMiddle(const Bitmap& bitmap, glm::vec4 insetPx) {
    if (insetPx == glm::vec4(0.0f)) return false;
    const int x0 = static_cast<int>(std::floor(insetPx.x)) - 1,
              x1 = static_cast<int>(std::ceil(static_cast<float>(bitmap.width) - insetPx.z));
    const int y0 = static_cast<int>(std::floor(insetPx.y)) - 1,
              y1 = static_cast<int>(std::ceil(static_cast<float>(bitmap.height) - insetPx.w));
    if (x0 < 0 || y0 < 0 || x1 >= bitmap.width || y1 >= bitmap.height || x0 > x1 || y0 > y1)
        return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (bitmap.At(x, y)[3] != 255) return false;
    return true;
}
}  // namespace

const GlRenderer::AtlasEntry* GlRenderer::Picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        it->second.shownIn = frameCount_;
        return &it->second;
    }
    if (failedPictures_.count(name)) return nullptr;
    // A frame draws new pictures for a few milliseconds at most (and at least one); the rest
    // wait for the next frame, so a screen full of new pictures costs no long frame.
    if (!complete_ && picturesDrawnThisFrame_ > 0 && pictureMsThisFrame_ >= kPictureBudgetMs)
        return nullptr;
    const auto start = std::chrono::steady_clock::now();
    struct Spent {
        std::chrono::steady_clock::time_point start;
        double& ms;
        int& count;
        ~Spent() {
            ms +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            ++count;
        }
    } spent{start, pictureMsThisFrame_, picturesDrawnThisFrame_};
    const nlohmann::ordered_json* drawing = assets_.PictureDescription(name);
    Bitmap bitmap;
    std::string error;
    glm::vec2 size = drawing ? PictureRasteriser::SizeOf(*drawing) : glm::vec2(1.0f);
    float scale = std::min(kPictureScale, kMaxPicturePx / std::max(size.x, size.y));
    if (!drawing || !PictureRasteriser::Rasterise(*drawing, scale, bitmap, error)) {
        std::cerr << "picture " << name << ": " << (drawing ? error : "not in pictures.json")
                  << '\n';
        failedPictures_.insert(name);
        return nullptr;
    }
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            bitmap.rgba[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
                bitmap.rgba[i + static_cast<std::size_t>(c)] * bitmap.rgba[i + 3] / 255);
    AtlasEntry entry;
    if (!Upload(bitmap.width, bitmap.height, bitmap.rgba, entry)) return nullptr;
    entry.sliceDp = PictureRasteriser::SliceOf(*drawing);
    entry.opaqueMiddle = OpaqueMiddle(bitmap, entry.sliceDp * scale);
    entry.sizeDp = size;
    entry.keepAspect = PictureRasteriser::KeepsAspect(*drawing);
    entry.slicePx = entry.sliceDp * scale;
    entry.shownIn = frameCount_;
    return &(pictures_[name] = entry);
}

const GlRenderer::AtlasEntry* GlRenderer::Glyph(char32_t codepoint, int pixelHeight) {
    auto key = std::make_pair(codepoint, pixelHeight);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        it->second.shownIn = frameCount_;
        return &it->second;
    }
    if (!font_) return nullptr;
    Font::Glyph g = font_->Render(codepoint, static_cast<float>(pixelHeight));
    AtlasEntry entry;
    if (g.width > 0) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(g.width) * g.height * 4);
        for (std::size_t i = 0; i < g.alpha.size(); ++i) std::fill_n(&rgba[i * 4], 4, g.alpha[i]);
        if (!Upload(g.width, g.height, rgba, entry)) return nullptr;
    }
    entry.offsetPx = {g.offsetX, g.offsetY};
    entry.advancePx = g.advance;
    entry.shownIn = frameCount_;
    return &(glyphs_[key] = entry);
}

void GlRenderer::Render(const Engine& engine, glm::ivec2 framebufferPx, glm::vec2 screenDp,
                        const IdPass* ids) {
    DrawFrame(engine, framebufferPx, screenDp, ids);
    // A frame that must be whole (a capture is drawn once) and ran out of atlas is drawn again
    // on the grown one; a window's frame goes without until the next.
    for (int again = 0; complete_ && atlasFull_ && again < 3; ++again)
        DrawFrame(engine, framebufferPx, screenDp, ids);
    // Programs are linked as the frames first need them, most in the first frames of a scene.
    ReleaseCompilerAfterLinks();
}

void GlRenderer::DrawFrame(const Engine& engine, glm::ivec2 framebufferPx, glm::vec2 screenDp,
                           const IdPass* ids) {
    stats_ = {};
    pictureMsThisFrame_ = 0.0;
    picturesDrawnThisFrame_ = 0;
    // Wrapped text is kept for the labels shown last frame; the rest is let go.
    linesBefore_.swap(lines_);
    lines_.clear();
    // A full atlas starts over, keeping what the frames now show; a switch of language starts
    // it over too, since pictures hold words.
    const bool languageChanged = languageDrawn_ != Language::Generation();
    languageDrawn_ = Language::Generation();
    if (atlasFull_ || languageChanged) CreateAtlas(SizeForLastFrame());
    ++frameCount_;
    world_->BeginFrame(complete_);
    glViewport(0, 0, framebufferPx.x, framebufferPx.y);
    if (ids)
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // IdPass::kNothing
    else
        glClearColor(kBackground.r, kBackground.g, kBackground.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    const float pxPerDp = framebufferPx.x / std::max(1.0f, screenDp.x);
    const double now = engine.Now();
    std::vector<UiElement> ui = LayoutUi(engine, screenDp);
    auto overlay =
        std::find_if(ui.begin(), ui.end(), [](const UiElement& e) { return !e.cameraSpace; });
    // An opaque panel over most of the screen (a dialog, the fade) hides the world and the
    // interface under it: they are drawn only around it. Over less, the strips would cost more
    // in calls than they save in pixels.
    auto cover = ui.end();
    ScissorClips clips;
    if (!ids) {
        long long most = static_cast<long long>(framebufferPx.x) * framebufferPx.y / 2;
        for (auto it = overlay; it != ui.end(); ++it)
            if (auto area = OpaqueArea(*it, pxPerDp, now)) {
                auto around = ScissorClips::Around(*area, framebufferPx);
                if (around.HiddenPx() >= most)
                    most = around.HiddenPx(), cover = it, clips = std::move(around);
            }
    }

    // The world; then the canvases drawn through the camera, with the scene objects under them
    // in front (the zoom view's item over its panel); then the overlay canvases on top of all.
    Camera* camera = FindViewCamera(engine);
    std::optional<ViewProjection> vp;
    SceneLight light;
    WorldDrawer::Stats world;
    if (camera) {
        vp = ViewProjection::Of(*camera, engine, screenDp);
        light = LightFor(engine, *camera);
        WorldDrawer::Roots roots;
        for (const auto& root : engine.Roots()) roots.push_back({root.get(), glm::mat4(1.0f)});
        world_->Draw(*vp, light, roots, true, now, complete_, world, clips, ids);
        if (!ids) DrawPanCue(engine, *camera, screenDp, pxPerDp, clips);
    }
    DrawUi(ui.begin(), overlay, screenDp, pxPerDp, now, clips, ids);
    if (camera && overlay != ui.begin()) {
        WorldDrawer::Roots roots;
        for (auto it = ui.begin(); it != overlay; ++it)
            if (it->object->GetComponent<Canvas>()) {
                const GameObject* parent = it->object->Parent();
                roots.push_back(
                    {it->object, parent ? parent->transform().LocalToWorld() : glm::mat4(1.0f)});
            }
        glClear(GL_DEPTH_BUFFER_BIT);
        world_->Draw(*vp, light, roots, false, now, complete_, world, clips, ids);
    }
    DrawUi(overlay, cover, screenDp, pxPerDp, now, clips, ids);
    DrawUi(cover, ui.end(), screenDp, pxPerDp, now, ScissorClips(), ids);
    stats_.hiddenPx = clips.HiddenPx();
    stats_.boxes = world.shapes;
    stats_.shades = world.shades;
    stats_.drawCalls += world.drawCalls;
}

void GlRenderer::Quad(glm::vec4 r, glm::vec4 uv, glm::vec4 c) {
    const std::uint8_t red = ChannelByte(c.r), green = ChannelByte(c.g), blue = ChannelByte(c.b),
                       alpha = ChannelByte(c.a);
    UiVertex corners[4] = {
        {r.x, r.y, uv.x, uv.y, red, green, blue, alpha},
        {r.x + r.z, r.y, uv.z, uv.y, red, green, blue, alpha},
        {r.x + r.z, r.y + r.w, uv.z, uv.w, red, green, blue, alpha},
        {r.x, r.y + r.w, uv.x, uv.w, red, green, blue, alpha},
    };
    for (int i : {0, 1, 2, 0, 2, 3}) uiVertices_.push_back(corners[i]);
    ++stats_.quads;
}

const GlRenderer::Lines& GlRenderer::Wrapped(const std::string& text, int px, float widthPx) {
    LinesKey key{text, px, widthPx};
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    if (auto node = linesBefore_.extract(key))
        return lines_.insert(std::move(node)).position->second;
    Lines& out = lines_[key];
    out.text = WrapLines(*font_, Font::Decode(text), static_cast<float>(px), widthPx);
    for (const std::u32string& l : out.text)
        out.widths.push_back(font_->MeasureLine(l, static_cast<float>(px)));
    return out;
}

void GlRenderer::TextQuads(const std::string& text, glm::vec4 rect, float pixelHeight,
                           glm::vec4 color) {
    if (!font_ || pixelHeight < 1.0f) return;
    int px = static_cast<int>(std::lround(std::min(pixelHeight, 512.0f)));
    const Lines& lines = Wrapped(text, px, rect.z);
    // Lines are centred both ways.
    float ascent = font_->Ascent(static_cast<float>(px)),
          descent = font_->Descent(static_cast<float>(px));
    float lineHeight = ascent - descent + font_->LineGap(static_cast<float>(px));
    float top = rect.y + (rect.w - lineHeight * static_cast<float>(lines.text.size())) * 0.5f;
    for (std::size_t i = 0; i < lines.text.size(); ++i) {
        const std::u32string& l = lines.text[i];
        float pen = rect.x + (rect.z - lines.widths[i]) * 0.5f;
        float baseline = std::round(top + lineHeight * static_cast<float>(i) + ascent);
        for (std::size_t k = 0; k < l.size(); ++k) {
            const AtlasEntry* g = Glyph(l[k], px);
            if (!g) continue;
            if (g->sizePx.x > 0)
                Quad({std::round(pen) + g->offsetPx.x, baseline + g->offsetPx.y, g->sizePx.x,
                      g->sizePx.y},
                     g->uv, color);
            pen += g->advancePx;
            if (k + 1 < l.size()) pen += font_->Kerning(l[k], l[k + 1], static_cast<float>(px));
        }
    }
}

GlRenderer::SliceGrid GlRenderer::GridOf(glm::vec4 r, const AtlasEntry& pic, float pxPerDp) {
    // Corners keep their size in dp; when the rectangle is too small for them they shrink
    // together.
    glm::vec4 edge = pic.sliceDp * pxPerDp;  // left, top, right, bottom
    float fit = std::min(
        {1.0f, r.z / std::max(edge.x + edge.z, 1e-3f), r.w / std::max(edge.y + edge.w, 1e-3f)});
    edge *= fit;
    return {{r.x, r.x + edge.x, r.x + r.z - edge.z, r.x + r.z},
            {r.y, r.y + edge.y, r.y + r.w - edge.w, r.y + r.w}};
}

bool GlRenderer::DrawnInNineParts(const UiElement& e, const AtlasEntry& pic) {
    return pic.sliceDp != glm::vec4(0.0f) && !NearlyOwnShape(e.rect / e.scale, pic.sizeDp);
}

void GlRenderer::SlicedQuads(glm::vec4 r, const AtlasEntry& pic, float pxPerDp, glm::vec4 c) {
    const SliceGrid grid = GridOf(r, pic, pxPerDp);
    const float* xs = grid.xs;
    const float* ys = grid.ys;
    const float atlasW = static_cast<float>(packer_.Width()),
                atlasH = static_cast<float>(packer_.Height());
    const float us[] = {pic.uv.x, pic.uv.x + pic.slicePx.x / atlasW,
                        pic.uv.z - pic.slicePx.z / atlasW, pic.uv.z};
    const float vs[] = {pic.uv.y, pic.uv.y + pic.slicePx.y / atlasH,
                        pic.uv.w - pic.slicePx.w / atlasH, pic.uv.w};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row])
                Quad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     {us[col], vs[row], us[col + 1], vs[row + 1]}, c);
}

std::optional<glm::ivec4> GlRenderer::OpaqueArea(const UiElement& e, float pxPerDp,
                                                 double now) const {
    glm::vec4 color;
    const ::Picture* picture = e.graphic && e.alpha > 0.0f ? ShownPicture(e, color) : nullptr;
    if (!picture) return std::nullopt;
    const Look look = LookOf(e, pxPerDp, now);
    if (ChannelByte(color.a * look.tone.a * e.alpha) != 255) return std::nullopt;
    glm::vec4 r = look.rectPx;
    if (picture->IsSet()) {
        // Only a picture already in the atlas: what this frame draws new is not known yet.
        auto it = pictures_.find(picture->name);
        if (it == pictures_.end() || !it->second.opaqueMiddle || !DrawnInNineParts(e, it->second))
            return std::nullopt;
        const SliceGrid grid = GridOf(r, it->second, pxPerDp * e.scale);
        r = {grid.xs[1], grid.ys[1], grid.xs[2] - grid.xs[1], grid.ys[2] - grid.ys[1]};
    }
    // The pixels whose centres lie inside by half a pixel at least, whichever way the
    // rasteriser rounds the rectangle's edges.
    const int x0 = static_cast<int>(std::floor(r.x)) + 1,
              y0 = static_cast<int>(std::floor(r.y)) + 1;
    const int x1 = static_cast<int>(std::ceil(r.x + r.z)) - 1,
              y1 = static_cast<int>(std::ceil(r.y + r.w)) - 1;
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return glm::ivec4(x0, y0, x1 - x0, y1 - y0);
}

void GlRenderer::DrawUi(std::vector<UiElement>::const_iterator begin,
                        std::vector<UiElement>::const_iterator end, glm::vec2 screenDp,
                        float pxPerDp, double now, const ScissorClips& clips, const IdPass* ids) {
    uiVertices_.clear();
    for (auto it = begin; it != end; ++it) {
        const UiElement& e = *it;
        if (!e.graphic || e.alpha <= 0.0f) continue;
        glm::vec4 r = e.rect * pxPerDp;
        glm::vec4 tone(1.0f);
        std::optional<glm::vec4> flat;  // an id pass's colour
        if (ids) {
            std::uint32_t id = IdPass::kScenery;
            for (const GameObject* o = e.object; o && o->GetComponent<RectTransform>();
                 o = o->Parent())
                if (auto found = ids->ids.find(o); found != ids->ids.end()) {
                    id = found->second;
                    break;
                }
            flat = glm::vec4(IdPass::Colour(id), 1.0f);
        } else {
            const Look look = LookOf(e, pxPerDp, now);
            r = look.rectPx;
            tone = look.tone;
        }
        glm::vec4 color;
        if (const ::Picture* picture = ShownPicture(e, color)) {
            // A picture not (yet) in the atlas leaves its rectangle out rather than drawing it
            // plain.
            glm::vec4 c = flat ? *flat : color * tone * glm::vec4(1, 1, 1, e.alpha);
            if (flat && color.a <= 0.0f) continue;
            const AtlasEntry* pic = picture->IsSet() ? Picture(picture->name) : nullptr;
            if (picture->IsSet() && !pic) continue;
            if (c.a <= 0.0f) continue;
            if (pic && DrawnInNineParts(e, *pic))
                SlicedQuads(r, *pic, pxPerDp * e.scale, c);
            else if (pic && pic->keepAspect)
                Quad(Fitted(r, pic->sizeDp), pic->uv, c);
            else
                Quad(r, pic ? pic->uv : whiteUv_, c);
        } else if (auto* text = dynamic_cast<Text*>(e.graphic)) {
            glm::vec4 c = text->color * tone * glm::vec4(1, 1, 1, e.alpha);
            if (flat && c.a > 0.0f) c = *flat;
            if (c.a > 0.0f && !text->text.empty())
                TextQuads(Language::Drawn(*text), r, text->fontSize * e.scale * pxPerDp, c);
        }
    }
    FlushUi(screenDp, pxPerDp, clips, ids);
}

void GlRenderer::DrawPanCue(const Engine& engine, const Camera& camera, glm::vec2 screenDp,
                            float pxPerDp, const ScissorClips& clips) {
    if (!camera.scaleWithScreen) return;
    const ScreenFrame frame = ScreenFrame::Of(engine, screenDp);
    const PanCue cue =
        PanCue::For(frame, WorldPan::Reach(frame), engine.Pan().OffsetFor(camera, frame));
    uiVertices_.clear();
    for (const PanCue::Vertex& v : cue.triangles)
        uiVertices_.push_back({v.dp.x * pxPerDp, v.dp.y * pxPerDp, whiteUv_.x, whiteUv_.y,
                               ChannelByte(v.colour.r), ChannelByte(v.colour.g),
                               ChannelByte(v.colour.b), ChannelByte(v.colour.a)});
    FlushUi(screenDp, pxPerDp, clips, nullptr);
}

void GlRenderer::FlushUi(glm::vec2 screenDp, float pxPerDp, const ScissorClips& clips,
                         const IdPass* ids) {
    if (uiVertices_.empty() || clips.ShowsNothing()) return;
    glDisable(GL_DEPTH_TEST);
    if (ids)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(uScreen_, screenDp.x * pxPerDp, screenDp.y * pxPerDp);
    glUniform1i(uUiAtlas_, 0);
    glUniform1i(uUiIds_, ids ? 1 : 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    clips.Each([&](const glm::ivec4*) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
        ++stats_.drawCalls;
    });
    glBindVertexArray(0);
}
