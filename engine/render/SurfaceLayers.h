#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

class AssetDatabase;

// The surfaces' patterns on the GPU: one layer each of a texture array (16 bits a texel, five and
// six of each colour) with its mipmaps, so a
// pattern repeats by the texture's own wrap and a distant floor is drawn from a smaller level
// instead of shimmering. A layer is painted the first frame a face shows it, at once as a small
// sketch of itself, then in full over the next frames a few milliseconds at a time, so a room
// full of new surfaces costs no frame more than a few milliseconds. The array holds layers for
// the surfaces the scene names, not for every surface there is (a software GL keeps, and
// clears, every layer in the process's memory); a surface beyond them makes room for itself
// and whatever else the scene then names, keeping the layers painted so far. Needs a current
// GL context.
class SurfaceLayers {
  public:
    static constexpr int kLayerPx = 256;
    static constexpr int kSketchPx = 32;
    // The surfaces the scene may show, asked when a new one finds no free layer.
    using SceneSurfaces = std::function<std::set<std::string>()>;

    struct Layer {
        float index = 0.0f;
        glm::vec2 perMetre{1.0f};  // repeats per metre along u and v
    };

    explicit SurfaceLayers(const AssetDatabase& assets, SceneSurfaces sceneSurfaces = {});
    ~SurfaceLayers();
    SurfaceLayers(const SurfaceLayers&) = delete;
    SurfaceLayers& operator=(const SurfaceLayers&) = delete;

    // The layer of a surface, sketched if it is new; null when it cannot be drawn (its fault
    // is said once).
    const Layer* Find(const std::string& name);
    // Paints sketched layers in full: all of them, or as many as fit in budgetMs (at least one).
    void Refine(bool all, double budgetMs = 4.0);
    bool Pending() const { return !sketched_.empty(); }
    // The GL texture array, 0 until a surface is first shown.
    unsigned Texture() const { return texture_; }
    int Capacity() const { return capacity_; }

  private:
    bool Paint(const std::string& name, int px, std::vector<unsigned char>& rgba);
    void Upload(int layer, std::vector<unsigned char> rgba, int px);
    void MakeRoomFor(const std::string& name);

    const AssetDatabase& assets_;
    SceneSurfaces sceneSurfaces_;
    unsigned texture_ = 0;
    int capacity_ = 0;
    std::map<std::string, Layer> layers_;
    std::set<std::string> failed_;
    std::vector<std::string> sketched_;  // in the order first shown
};
