/*
 * Keeps repeating surface patterns as layers of one GL texture array that grows as new names turn
 * up. A name seen for the first time is painted small, enlarged and uploaded at once, then queued;
 * a later refining pass paints the same layer at full size and overwrites it. Layers are numbered
 * in the order they are made and are not removed, so an index handed out stays right even when the
 * array is replaced by a bigger one. A name whose sketch fails is remembered and not tried again.
 */
#include "engine/render/SurfaceLayers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "engine/render/GlApi.h"
#include "engine/render/SurfacePainter.h"
#include "engine/scene/AssetDatabase.h"

namespace {
// Counts the mipmap levels down to one pixel: 256 halves eight times, which gives 9.
int Levels(int px) {
    int levels = 1;
    while (px > 1) px /= 2, ++levels;
    return levels;
}

// A square picture of a repeating pattern made bigger, wrapping at its edges as it repeats.
std::vector<unsigned char> Enlarge(const std::vector<unsigned char>& small, int from, int to) {
    std::vector<unsigned char> out(static_cast<std::size_t>(to) * to * 4);
    // Where each destination column and row falls between two source ones, worked out once.
    struct Tap {
        int a, b;
        int weight;  // of b, in 256ths
    };
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Lines up pixel centres, not corners. From 32 to 256, column 0 lies at 0.5 * 32 / 256 -
        // 0.5 = -0.4375, so it falls between source columns -1 and 0 with weight 0.5625 * 256 =
        // 144 on the second.
        float at =
            (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) -
            0.5f;
        int a = static_cast<int>(std::floor(at));
        // Adding `from` before the second remainder is needed because -1 % 32 is -1 in C++; this
        // way column -1 becomes 31, the far edge of the pattern.
        taps[static_cast<std::size_t>(i)] = {
            (a % from + from) % from, (a + 1 + from) % from,
            static_cast<int>((at - static_cast<float>(a)) * 256.0f)};
    }
    for (int y = 0; y < to; ++y) {
        const Tap& ty = taps[static_cast<std::size_t>(y)];
        const unsigned char* rowA = &small[static_cast<std::size_t>(ty.a) * from * 4];
        const unsigned char* rowB = &small[static_cast<std::size_t>(ty.b) * from * 4];
        unsigned char* dst = &out[static_cast<std::size_t>(y) * to * 4];
        for (int x = 0; x < to; ++x) {
            const Tap& tx = taps[static_cast<std::size_t>(x)];
            for (int c = 0; c < 4; ++c) {
                int top = rowA[tx.a * 4 + c] * (256 - tx.weight) + rowA[tx.b * 4 + c] * tx.weight;
                int bottom =
                    rowB[tx.a * 4 + c] * (256 - tx.weight) + rowB[tx.b * 4 + c] * tx.weight;
                // Both weights are in 256ths, so the sum carries 16 extra bits; adding 1 << 15
                // before the shift rounds to nearest. The largest value, 255 * 65536, fits an int.
                dst[x * 4 + c] = static_cast<unsigned char>(
                    (top * (256 - ty.weight) + bottom * ty.weight + (1 << 15)) >> 16);
            }
        }
    }
    return out;
}

// Sixteen bits a texel, five and six of each colour: half of what eight bits of four channels
// take, which a software GL keeps for every layer and level, and a pattern tinted and lit shows
// no difference a player can see.
std::vector<std::uint16_t> Packed565(const std::vector<unsigned char>& rgba) {
    std::vector<std::uint16_t> out(rgba.size() / 4);
    // Scales 0..255 to 0..max, rounded to nearest: with max 31, 255 gives 31 and 128 gives 16.
    auto bits = [](unsigned char v, int max) { return (v * max + 127) / 255; };
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            static_cast<std::uint16_t>(bits(rgba[i * 4], 31) << 11 |
                                       bits(rgba[i * 4 + 1], 63) << 5 | bits(rgba[i * 4 + 2], 31));
    return out;
}

// The next mipmap level: each pixel the mean of a 2x2 block.
std::vector<unsigned char> Halve(const std::vector<unsigned char>& rgba, int px) {
    // Expects px to be even; Upload stops at one pixel, before a level of size 0 could be asked
    // for.
    const int half = px / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(half) * half * 4);
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int dx, int dy) {
                    return rgba[(static_cast<std::size_t>(y * 2 + dy) * px + x * 2 + dx) * 4 + c];
                };
                out[(static_cast<std::size_t>(y) * half + x) * 4 + c] =
                    static_cast<unsigned char>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
    return out;
}
}  // namespace

// Makes no GL call: the texture is created by the first Find that needs a layer. The asset
// database is held by reference and must outlive this object.
SurfaceLayers::SurfaceLayers(const AssetDatabase& assets, SceneSurfaces sceneSurfaces)
    : assets_(assets), sceneSurfaces_(std::move(sceneSurfaces)) {}

SurfaceLayers::~SurfaceLayers() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Leaves rgba untouched on failure, and prints either the painter's message or that the name has
// no description.
bool SurfaceLayers::Paint(const std::string& name, int px, std::vector<unsigned char>& rgba) {
    Bitmap bitmap;
    std::string error;
    const nlohmann::ordered_json* pattern = assets_.SurfaceDescription(name);
    if (!pattern || !SurfacePainter::Paint(*pattern, px, bitmap, error)) {
        std::cerr << "surface " << name << ": " << (pattern ? error : "not in pictures.json")
                  << '\n';
        return false;
    }
    rgba = std::move(bitmap.rgba);
    return true;
}

// Paints before it makes room, so a pattern that cannot be drawn never enlarges the array. The
// pointer returned is into a std::map, so it stays valid as further layers are added.
const SurfaceLayers::Layer* SurfaceLayers::Find(const std::string& name) {
    if (auto it = layers_.find(name); it != layers_.end()) return &it->second;
    if (failed_.count(name)) return nullptr;
    std::vector<unsigned char> sketch;
    if (!Paint(name, kSketchPx, sketch)) {
        failed_.insert(name);
        return nullptr;
    }
    // Also true on the very first call, when both are 0, which is how the texture comes to exist.
    if (static_cast<int>(layers_.size()) == capacity_) MakeRoomFor(name);
    Layer layer;
    layer.index = static_cast<float>(layers_.size());
    // The inverse of the tile's size: a tile 2 metres wide repeats 0.5 times per metre.
    layer.perMetre = 1.0f / SurfacePainter::TileOf(*assets_.SurfaceDescription(name));
    Upload(static_cast<int>(layer.index), Enlarge(sketch, kSketchPx, kLayerPx), kLayerPx);
    sketched_.push_back(name);
    return &(layers_[name] = layer);
}

// Replaces the array with a larger one, sized for the layers there are plus each wanted name that
// can still get one. With 3 layers and two new drawable names wanted, it makes 5.
void SurfaceLayers::MakeRoomFor(const std::string& name) {
    std::set<std::string> wanted = sceneSurfaces_ ? sceneSurfaces_() : std::set<std::string>();
    wanted.insert(name);
    int count = static_cast<int>(layers_.size());
    for (const std::string& n : wanted)
        if (!layers_.count(n) && !failed_.count(n) && assets_.SurfaceDescription(n)) ++count;
    // Find writes to layer layers_.size() straight after this, so there must be at least one layer
    // more than now.
    count = std::max(count, static_cast<int>(layers_.size()) + 1);

    GLuint bigger = 0;
    glGenTextures(1, &bigger);
    glBindTexture(GL_TEXTURE_2D_ARRAY, bigger);
    // Storage made this way cannot be resized, hence a new texture and a copy instead of growing
    // the old one.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Levels(kLayerPx), GL_RGB565, kLayerPx, kLayerPx, count);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (texture_) {
        // The layers so far, every level, copied across on the GPU: painting them again
        // would cost a frame far over its budget.
        GLint readBefore = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBefore);
        GLuint from = 0;
        glGenFramebuffers(1, &from);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        for (int layer = 0; layer < capacity_; ++layer)
            for (int level = 0, px = kLayerPx; px >= 1; ++level, px /= 2) {
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture_,
                                          level, layer);
                // Reads from the old texture through the framebuffer and writes to `bigger`, which
                // must still be the bound array here.
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, 0, 0, px, px);
            }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBefore));
        glDeleteFramebuffers(1, &from);
        glDeleteTextures(1, &texture_);
    }
    texture_ = bigger;
    capacity_ = count;
}

// Works from the oldest sketch on. The time is checked after each painting, so one is finished
// even when the budget is already spent.
void SurfaceLayers::Refine(bool all, double budgetMs) {
    const auto start = std::chrono::steady_clock::now();
    while (!sketched_.empty()) {
        const std::string name = sketched_.front();
        // Taken off the queue before it is painted: if the full painting fails, the sketch stays
        // and is not retried every frame. The name was copied because this destroys the queue's
        // string.
        sketched_.erase(sketched_.begin());
        std::vector<unsigned char> full;
        if (Paint(name, kLayerPx, full))
            Upload(static_cast<int>(layers_[name].index), std::move(full), kLayerPx);
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (!all && spent.count() >= budgetMs) break;
    }
}

// Fills every level of one layer, halving its own copy of the pixels on the way down. The texture
// must already exist and hold that layer.
void SurfaceLayers::Upload(int layer, std::vector<unsigned char> rgba, int px) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    // Packed565 gives two bytes a texel with no padding between rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    for (int level = 0; px >= 1; ++level) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, px, px, 1, GL_RGB,
                        GL_UNSIGNED_SHORT_5_6_5, Packed565(rgba).data());
        if (px == 1) break;
        rgba = Halve(rgba, px);
        px /= 2;
    }
}
