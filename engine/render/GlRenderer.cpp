#include "engine/render/GlRenderer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/AssetDatabase.h"
#include "engine/runtime/Engine.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/TextWrap.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/Text.h"

namespace {
// The atlas starts small (a software GL keeps textures in the process's memory) and doubles
// when it fills, up to the largest size every GLES 3 device supports.
constexpr int kFirstAtlasSize = 1024;
constexpr int kMaxAtlasSize = 4096;
constexpr float kPictureScale = 2.0f;  // atlas pixels per dp of a picture
constexpr int kMaxPicturePx = 512;
constexpr int kInstanceFloats = 16 + 4 + 4 + 1;
const glm::vec4 kBackground{0.17f, 0.15f, 0.13f, 1.0f};

const char* const kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aFront;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUv;
layout(location = 10) in float iFaces;
uniform mat4 uViewProj;
uniform vec3 uLight;
flat out vec3 vColor;
flat out float vShade;
flat out float vPicture;
out vec2 vUv;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
    // A box's frame is a turn times a scale, so the inverse transpose is the matrix itself
    // divided by each axis's squared length, far cheaper per vertex than inverse(). Faces are
    // flat, so the light is worked out here once per face, not per pixel.
    mat3 m = mat3(model);
    vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
    vShade = 0.5 + 0.5 * max(dot(n, -uLight), 0.0);
    vColor = iColor.rgb;
    vUv = mix(iUv.xy, iUv.zw, aUv);
    vPicture = (iFaces > 1.5 || (iFaces > 0.5 && aFront > 0.5)) ? 1.0 : 0.0;
}
)";

const char* const kWorldFragment = R"(#version 300 es
precision mediump float;
flat in vec3 vColor;
flat in float vShade;
flat in float vPicture;
in vec2 vUv;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
    vec3 base = vColor;
    if (vPicture > 0.5) {
        vec4 t = texture(uAtlas, vUv);
        base = t.rgb + base * (1.0 - t.a);
    }
    outColor = vec4(base * vShade, 1.0);
}
)";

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
out vec4 outColor;
void main() {
    vec4 t = texture(uAtlas, vUv);
    outColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Adds the driver's log to error when the shader or program did not build.
template <class Query, class Log>
void KeepLogIfFailed(GLuint object, GLenum status, Query query, Log log, std::string& error) {
    GLint ok = 0;
    query(object, status, &ok);
    if (ok) return;
    char text[1024] = {};
    log(object, sizeof text, nullptr, text);
    error += text;
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    KeepLogIfFailed(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, error);
    return s;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vertex, error);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fragment, error);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    KeepLogIfFailed(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, error);
    return p;
}

// The unit cube: per face its normal and the axes along which its picture reads upright when
// seen from outside (u right, v down).
struct Face {
    glm::vec3 normal, right, down;
    bool front;
};
const Face kFaces[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}, true},    // front: faces a viewer looking along +z
    {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, false},   // back
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, false},    // right
    {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, false},  // left
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, false},    // top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, false},    // bottom
};

}  // namespace

GlRenderer::GlRenderer(const AssetDatabase& assets)
    : assets_(assets), font_(Font::Regular()), packer_(kFirstAtlasSize, kFirstAtlasSize) {
    BuildPrograms();

    // Unit cube, 4 vertices per face: position, normal, face uv, front flag.
    std::vector<float> cube;
    std::vector<std::uint16_t> indices;
    for (const Face& f : kFaces) {
        auto base = static_cast<std::uint16_t>(cube.size() / 9);
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& c : corners) {
            glm::vec3 p = f.normal * 0.5f + f.right * (c[0] - 0.5f) + f.down * (c[1] - 0.5f);
            cube.insert(cube.end(), {p.x, p.y, p.z, f.normal.x, f.normal.y, f.normal.z, c[0], c[1],
                                     f.front ? 1.0f : 0.0f});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
    }
    glGenVertexArrays(1, &cubeVao_);
    glBindVertexArray(cubeVao_);
    glGenBuffers(1, &cubeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(8 * sizeof(float)));
    glGenBuffers(1, &cubeIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cubeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &instanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const GLsizei istride = kInstanceFloats * sizeof(float);
    const int sizes[] = {4, 4, 4, 4, 4, 4, 1};
    int offset = 0;
    for (int i = 0; i < 7; ++i) {
        GLuint loc = static_cast<GLuint>(4 + i);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(
            loc, sizes[i], GL_FLOAT, GL_FALSE, istride,
            reinterpret_cast<void*>(static_cast<std::size_t>(offset) * sizeof(float)));
        glVertexAttribDivisor(loc, 1);
        offset += sizes[i];
    }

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
    CreateAtlas(kFirstAtlasSize);
}

void GlRenderer::CreateAtlas(int size) {
    atlasFull_ = false;
    packer_ = ShelfPacker(size, size);
    pictures_.clear();
    glyphs_.clear();
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A white patch for plain rectangles; sampled at its middle so filtering never bleeds.
    AtlasEntry white;
    Upload(4, 4, std::vector<std::uint8_t>(64, 255), white);
    whiteUv_ = glm::vec4((white.uv.x + white.uv.z) * 0.5f, (white.uv.y + white.uv.w) * 0.5f,
                         (white.uv.x + white.uv.z) * 0.5f, (white.uv.y + white.uv.w) * 0.5f);
}

GlRenderer::~GlRenderer() {
    glDeleteTextures(1, &atlas_);
    GLuint buffers[] = {cubeVbo_, cubeIbo_, instanceVbo_, uiVbo_};
    glDeleteBuffers(4, buffers);
    GLuint arrays[] = {cubeVao_, uiVao_};
    glDeleteVertexArrays(2, arrays);
    glDeleteProgram(worldProgram_);
    glDeleteProgram(uiProgram_);
}

void GlRenderer::BuildPrograms() {
    worldProgram_ = Link(kWorldVertex, kWorldFragment, error_);
    uiProgram_ = Link(kUiVertex, kUiFragment, error_);
    uViewProj_ = glGetUniformLocation(worldProgram_, "uViewProj");
    uLight_ = glGetUniformLocation(worldProgram_, "uLight");
    uWorldAtlas_ = glGetUniformLocation(worldProgram_, "uAtlas");
    uScreen_ = glGetUniformLocation(uiProgram_, "uScreen");
    uUiAtlas_ = glGetUniformLocation(uiProgram_, "uAtlas");
}

bool GlRenderer::Ready(std::string& error) const {
    error = error_;
    return error_.empty();
}

bool GlRenderer::Upload(int w, int h, const std::vector<std::uint8_t>& rgba, AtlasEntry& entry) {
    glm::ivec2 at;
    if (!packer_.Place(w, h, at)) {
        // Grown before the next frame; this one goes without. Something too big for any atlas
        // is left out rather than making every frame start the atlas over.
        if (w <= kMaxAtlasSize / 4 && h <= kMaxAtlasSize / 4) atlasFull_ = true;
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    entry.uv = glm::vec4(at.x, at.y, at.x + w, at.y + h) / static_cast<float>(AtlasSize());
    entry.sizePx = {w, h};
    return true;
}

const GlRenderer::AtlasEntry* GlRenderer::Picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return &it->second;
    if (failedPictures_.count(name)) return nullptr;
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
    return &(pictures_[name] = entry);
}

const GlRenderer::AtlasEntry* GlRenderer::Glyph(char32_t codepoint, int pixelHeight) {
    auto key = std::make_pair(codepoint, pixelHeight);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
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
    return &(glyphs_[key] = entry);
}

void GlRenderer::Render(const Engine& engine, glm::ivec2 framebufferPx, glm::vec2 screenDp) {
    stats_ = {};
    // Wrapped text is kept for the labels shown last frame; the rest is let go.
    linesBefore_.swap(lines_);
    lines_.clear();
    // At the largest size a full atlas starts over, keeping what the frames now show.
    if (atlasFull_) CreateAtlas(std::min(AtlasSize() * 2, kMaxAtlasSize));
    glViewport(0, 0, framebufferPx.x, framebufferPx.y);
    glClearColor(kBackground.r, kBackground.g, kBackground.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    const float pxPerDp = framebufferPx.x / std::max(1.0f, screenDp.x);
    std::vector<UiElement> ui = LayoutUi(engine, screenDp);
    auto overlay =
        std::find_if(ui.begin(), ui.end(), [](const UiElement& e) { return !e.cameraSpace; });

    // The world; then the canvases drawn through the camera, with the scene objects under them
    // in front (the zoom view's item over its panel); then the overlay canvases on top of all.
    Camera* camera = FindViewCamera(engine);
    std::optional<ViewProjection> vp;
    if (camera) {
        vp = ViewProjection::Of(*camera, screenDp);
        std::vector<std::pair<const GameObject*, glm::mat4>> roots;
        for (const auto& root : engine.Roots()) roots.push_back({root.get(), glm::mat4(1.0f)});
        DrawBoxes(*camera, *vp, roots, true);
    }
    DrawUi(ui.begin(), overlay, screenDp, pxPerDp);
    if (camera && overlay != ui.begin()) {
        std::vector<std::pair<const GameObject*, glm::mat4>> roots;
        for (auto it = ui.begin(); it != overlay; ++it)
            if (it->object->GetComponent<Canvas>()) {
                const GameObject* parent = it->object->Parent();
                roots.push_back(
                    {it->object, parent ? parent->transform().LocalToWorld() : glm::mat4(1.0f)});
            }
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawBoxes(*camera, *vp, roots, false);
    }
    DrawUi(overlay, ui.end(), screenDp, pxPerDp);
}

void GlRenderer::DrawBoxes(const Camera& camera, const ViewProjection& vp,
                           const std::vector<std::pair<const GameObject*, glm::mat4>>& roots,
                           bool skipCameraCanvases) {
    instances_.clear();
    // The six planes of the view, inside positive, each of unit normal (Gribb and Hartmann).
    glm::mat4 clip = glm::transpose(vp.projection * vp.view);
    glm::vec4 planes[6] = {clip[3] + clip[0], clip[3] - clip[0], clip[3] + clip[1],
                           clip[3] - clip[1], clip[3] + clip[2], clip[3] - clip[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    std::function<void(const GameObject&, const glm::mat4&)> walk = [&](const GameObject& o,
                                                                        const glm::mat4& parent) {
        if (!o.ActiveSelf() || o.IsDestroyed()) return;
        if (skipCameraCanvases && IsCameraCanvas(o)) return;
        const Transform& t = o.transform();
        glm::mat4 world = parent * glm::translate(glm::mat4(1.0f), t.localPosition) *
                          glm::mat4_cast(t.localRotation) *
                          glm::scale(glm::mat4(1.0f), t.localScale);
        auto* mesh = o.GetComponent<MeshRenderer>();
        if (mesh && mesh->enabled) {
            glm::mat4 model = world * glm::scale(glm::mat4(1.0f), mesh->size);
            // Boxes wholly outside the view never reach the GL: a room is mostly behind you.
            glm::vec4 centre = model[3];
            float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                            glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                            glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
            bool outside = false;
            for (const glm::vec4& plane : planes)
                if (glm::dot(plane, centre) < -radius) outside = true;
            if (!outside) {
                const float* m = glm::value_ptr(model);
                instances_.insert(instances_.end(), m, m + 16);
                instances_.insert(instances_.end(),
                                  {mesh->color.r, mesh->color.g, mesh->color.b, mesh->color.a});
                const AtlasEntry* pic =
                    mesh->picture.IsSet() ? Picture(mesh->picture.name) : nullptr;
                glm::vec4 uv = pic ? pic->uv : glm::vec4(0.0f);
                instances_.insert(instances_.end(), {uv.x, uv.y, uv.z, uv.w});
                instances_.push_back(pic ? (mesh->pictureOnAllFaces ? 2.0f : 1.0f) : 0.0f);
            }
        }
        for (const auto& child : o.Children()) walk(*child, world);
    };
    for (const auto& [root, base] : roots) walk(*root, base);
    const int boxes = static_cast<int>(instances_.size() / kInstanceFloats);
    stats_.boxes += boxes;
    if (boxes == 0) return;
    // Nearest first, so the depth test throws away hidden pixels before they are shaded: on a
    // software rasteriser that is most of a room's cost.
    order_.resize(static_cast<std::size_t>(boxes));
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const float* m = &instances_[i * kInstanceFloats];
        glm::vec4 centre = vp.view * glm::vec4(m[12], m[13], m[14], 1.0f);
        order_[i] = {centre.z, static_cast<int>(i)};
    }
    std::sort(order_.begin(), order_.end());
    sorted_.resize(instances_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        std::copy_n(&instances_[static_cast<std::size_t>(order_[i].second) * kInstanceFloats],
                    kInstanceFloats, &sorted_[i * kInstanceFloats]);
    instances_.swap(sorted_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(worldProgram_);
    glm::mat4 viewProj = vp.projection * vp.view;
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // Light comes from above and a little to the left of the viewer, so the faces the player
    // looks at are lit and the sides read as shape.
    glm::mat3 cameraAxes = glm::mat3_cast(camera.gameObject().transform().Rotation());
    glm::vec3 light = glm::normalize(cameraAxes * glm::vec3(0.35f, -0.6f, 0.7f));
    glUniform3f(uLight_, light.x, light.y, light.z);
    glUniform1i(uWorldAtlas_, 0);
    glBindVertexArray(cubeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
                 instances_.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, boxes);
    glBindVertexArray(0);
    ++stats_.drawCalls;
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

void GlRenderer::DrawUi(std::vector<UiElement>::const_iterator begin,
                        std::vector<UiElement>::const_iterator end, glm::vec2 screenDp,
                        float pxPerDp) {
    uiVertices_.clear();
    for (auto it = begin; it != end; ++it) {
        const UiElement& e = *it;
        if (!e.graphic || e.alpha <= 0.0f) continue;
        glm::vec4 r = e.rect * pxPerDp;
        // A picture not (yet) in the atlas leaves its rectangle out rather than drawing it plain.
        auto pictureQuad = [&](const ::Picture& picture, glm::vec4 color) {
            glm::vec4 c = color * glm::vec4(1, 1, 1, e.alpha);
            const AtlasEntry* pic = picture.IsSet() ? Picture(picture.name) : nullptr;
            if (picture.IsSet() && !pic) return;
            if (c.a > 0.0f) Quad(r, pic ? pic->uv : whiteUv_, c);
        };
        if (auto* image = dynamic_cast<Image*>(e.graphic)) {
            pictureQuad(image->sprite, image->color);
        } else if (auto* raw = dynamic_cast<RawImage*>(e.graphic)) {
            pictureQuad(raw->texture, raw->color);
        } else if (auto* text = dynamic_cast<Text*>(e.graphic)) {
            glm::vec4 c = text->color * glm::vec4(1, 1, 1, e.alpha);
            if (c.a > 0.0f && !text->text.empty())
                TextQuads(text->text, r, text->fontSize * pxPerDp, c);
        }
    }
    if (uiVertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(uScreen_, screenDp.x * pxPerDp, screenDp.y * pxPerDp);
    glUniform1i(uUiAtlas_, 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size()));
    glBindVertexArray(0);
    ++stats_.drawCalls;
}
