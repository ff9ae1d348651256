#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

class AssetDatabase;
class EglOffscreen;
class Engine;
class GlRenderer;
struct IdPass;

// Renders the current view of a scene offscreen at a size in dp (one pixel per dp) and writes
// it as a PNG (refusing, before drawing, a target that CheckCaptureTarget refuses). The context
// is made on the first capture and kept for the next ones.
class OffscreenCapture {
  public:
    OffscreenCapture();
    ~OffscreenCapture();

    // With ids, an id pass of the view (GlRenderer::Render).
    bool Render(const Engine& engine, AssetDatabase& assets, int width, int height, Bitmap& out,
                std::string& error, const IdPass* ids = nullptr);
    bool Capture(const Engine& engine, AssetDatabase& assets, const std::string& file, int width,
                 int height, std::string& error);
    GlRenderer* Renderer() { return renderer_.get(); }

  private:
    std::unique_ptr<EglOffscreen> context_;
    std::unique_ptr<GlRenderer> renderer_;
    const AssetDatabase* rendererAssets_ = nullptr;
};
