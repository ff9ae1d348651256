/*
 * Render draws a view in a GL context of its own and reads the pixels back, and Capture puts a
 * check of the target path before it and the writing of the PNG after it. The context comes first,
 * since the renderer is created, used and destroyed with it current. The renderer is tied to one
 * asset database and is built anew when another is passed.
 */
#include "engine/render/OffscreenCapture.h"

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/CapturePath.h"

OffscreenCapture::OffscreenCapture() = default;

// The renderer goes before the context and with it current, because GL deletes objects in
// whichever context is current.
OffscreenCapture::~OffscreenCapture() {
    if (context_) context_->MakeCurrent();
    renderer_.reset();
    context_.reset();
}

bool OffscreenCapture::Render(const Engine& engine, AssetDatabase& assets, int width, int height,
                              Bitmap& out, std::string& error, const IdPass* ids) {
    if (!context_) {
        auto context = std::make_unique<EglOffscreen>();
        if (!context->Open(error)) return false;
        // Kept only once it has opened, so a failed open is tried afresh on the next call.
        context_ = std::move(context);
    }
    context_->MakeCurrent();
    // A restart brings a fresh asset database; pictures drawn from the old one are dropped.
    if (!renderer_ || rendererAssets_ != &assets) {
        renderer_ = std::make_unique<GlRenderer>(assets);
        renderer_->SetCompleteFrames(true);
        rendererAssets_ = &assets;
        if (!renderer_->Ready(error)) return false;
    }
    context_->Resize({width, height});
    renderer_->Render(engine, {width, height},
                      {static_cast<float>(width), static_cast<float>(height)}, ids);
    glFinish();
    out = context_->Read();
    return true;
}

bool OffscreenCapture::Capture(const Engine& engine, AssetDatabase& assets, const std::string& file,
                               int width, int height, std::string& error) {
    // Refused before anything is drawn; WritePng checks again when it writes.
    if (!CheckCaptureTarget(file, error)) return false;
    Bitmap bitmap;
    return Render(engine, assets, width, height, bitmap, error) && WritePng(file, bitmap, error);
}
