// One rendered frame at 390x844 through EGL offscreen, to glFinish, with a full interface (item
// box of icons, buttons, labels, a message panel and the fade overlay, clear as in play or half
// over the screen during a scene change) over 1,000 boxes.
//   Lodge: ten furnished rooms of 100 boxes each (floor, walls, furniture and small parts),
//          seen from a viewpoint in one of them, as the game's world is laid out. Goal: median
//          <= 8 ms on Mesa's software GL (llvmpipe).
//   LodgePatterned: the same rooms dressed as the lodge is: patterned floors, walls and
//          furniture, a lamp's point light in each room and contact shades under furniture.
//   Cloud: all 1,000 boxes scattered in front of the camera, a stress case with heavy overdraw.
//   Showroom: the reference room corner of assets/scenes/Showroom.json. Goal as Lodge.
// And the cost of the surfaces and pictures a game draws when it starts: all of them at once
// (CPU only), and the first frames of the showroom on a fresh renderer, where new surfaces are
// sketched at once and painted in full over the next frames.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "bench/support/RoomScenes.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/SurfaceLayers.h"
#include "engine/render/SurfacePainter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

// A context, the assets and an engine running one scene.
struct Stage {
    EglOffscreen context;
    AssetDatabase assets{HEARTHSIDE_ASSETS_DIR};
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;

    bool Open(const std::string& sceneText, std::string& error) {
        if (!context.Open(error) || !assets.Load(error)) return false;
        Engine::Services services;
        services.prefs = &prefs;
        services.assets = &assets;
        engine = std::make_unique<Engine>(services);
        SceneLoader loader(assets);
        auto built = loader.LoadText(sceneText, "room.json", error);
        if (!built) return false;
        engine->StartScene(std::move(built));
        context.Resize({390, 844});
        return true;
    }
};

void RenderFrame(benchmark::State& state, Layout layout, bool interface, float fade = 0.0f) {
    Stage stage;
    std::string error;
    std::string scene =
        layout == Layout::Showroom ? ShowroomText() : RoomScene(layout, interface, fade);
    if (!stage.Open(scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& engine = *stage.engine;
    GlRenderer renderer(stage.assets);
    if (!renderer.Ready(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Pictures, glyphs and surfaces drawn in full before the frames are timed.
    renderer.SetCompleteFrames(true);
    renderer.Render(engine, {390, 844}, {390, 844});
    renderer.SetCompleteFrames(false);
    glFinish();
    for (auto _ : state) {
        renderer.Render(engine, {390, 844}, {390, 844});
        glFinish();
    }
    state.counters["boxes"] = renderer.LastFrame().boxes;
    state.counters["shades"] = renderer.LastFrame().shades;
    state.counters["quads"] = renderer.LastFrame().quads;
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    const char* vendor = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.SetLabel(vendor ? vendor : "");
}
void BM_RenderFrameLodge1000FullUi(benchmark::State& state) {
    RenderFrame(state, Layout::Lodge, true);
}
// The same in the middle of a scene change, the fade overlay half over the screen.
void BM_RenderFrameLodge1000FullUiMidFade(benchmark::State& state) {
    RenderFrame(state, Layout::Lodge, true, 0.5f);
}
void BM_RenderFrameCloud1000FullUi(benchmark::State& state) {
    RenderFrame(state, Layout::Cloud, true);
}
// The halves alone, to see where a frame's time goes.
void BM_RenderFrameCloud1000Only(benchmark::State& state) {
    RenderFrame(state, Layout::Cloud, false);
}
void BM_RenderFrameFullUiOnly(benchmark::State& state) {
    RenderFrame(state, Layout::None, true);
}
void BM_RenderFrameLodge1000Patterned(benchmark::State& state) {
    RenderFrame(state, Layout::LodgePatterned, true);
}
void BM_RenderFrameShowroom(benchmark::State& state) {
    RenderFrame(state, Layout::Showroom, true);
}

// Every surface painted in full and every picture drawn at the atlas's scale, on the CPU: what
// drawing everything at start would cost.
void BM_PaintEverySurfaceAndPicture(benchmark::State& state) {
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    if (!assets.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        for (const auto& name : assets.SurfaceNames()) {
            Bitmap b;
            SurfacePainter::Paint(*assets.SurfaceDescription(name), SurfaceLayers::kLayerPx, b,
                                  error);
            benchmark::DoNotOptimize(b.rgba.data());
        }
        for (const auto& name : assets.PictureNames()) {
            const nlohmann::ordered_json* d = assets.PictureDescription(name);
            glm::vec2 size = PictureRasteriser::SizeOf(*d);
            Bitmap b;
            PictureRasteriser::Rasterise(*d, std::min(2.0f, 512.0f / std::max(size.x, size.y)), b,
                                         error);
            benchmark::DoNotOptimize(b.rgba.data());
        }
    }
    state.counters["surfaces"] = static_cast<double>(assets.SurfaceNames().size());
    state.counters["pictures"] = static_cast<double>(assets.PictureNames().size());
}

// The showroom's first frames on a fresh renderer, as a window shows them: the first draws its
// pictures and sketches its surfaces; the next ones paint the surfaces in full a few
// milliseconds at a time. Counters: the first frame and the slowest of the next 30.
void BM_ShowroomFirstFrames(benchmark::State& state) {
    Stage stage;
    std::string error;
    if (!stage.Open(ShowroomText(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double first = 0, worstLater = 0;
    for (auto _ : state) {
        GlRenderer renderer(stage.assets);
        auto frame = [&] {
            auto start = std::chrono::steady_clock::now();
            renderer.Render(*stage.engine, {390, 844}, {390, 844});
            glFinish();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        first = frame();
        worstLater = 0;
        for (int i = 0; i < 30; ++i) worstLater = std::max(worstLater, frame());
    }
    state.counters["first_ms"] = first;
    state.counters["worst_later_ms"] = worstLater;
}
// Each case five times over, reported as mean, median and spread.
#define FRAME_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUiMidFade);
FRAME_BENCHMARK(BM_RenderFrameCloud1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameCloud1000Only);
FRAME_BENCHMARK(BM_RenderFrameFullUiOnly);
FRAME_BENCHMARK(BM_RenderFrameLodge1000Patterned);
FRAME_BENCHMARK(BM_RenderFrameShowroom);
FRAME_BENCHMARK(BM_PaintEverySurfaceAndPicture);
BENCHMARK(BM_ShowroomFirstFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
