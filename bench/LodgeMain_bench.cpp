// The lodge's Main scene itself, figures printed against their goals in one run:
//  - an idle frame's logic, headless (pointer input, taps, then the frame; no renderer):
//    0.1 ms or less, with no heap allocation;
//  - a rendered frame at 390x844 through EGL offscreen on the software driver, to glFinish,
//    from every viewpoint of the ring and every room's overview: the busiest one's median
//    8 ms or less. The views take turns, a few frames each round over several rounds, so
//    that a slow spell of a shared machine falls on all of them alike rather than on
//    whichever view it happens to meet.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "bench/support/HeapCount.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

using Clock = std::chrono::steady_clock;
const glm::vec2 kScreen{390.0f, 844.0f};

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Lodge {
    AssetDatabase assets{HEARTHSIDE_ASSETS_DIR};
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;
    PointerFeed pointer;

    Lodge() {
        std::string error;
        if (!assets.Load(error)) throw std::runtime_error(error);
        Engine::Services services;
        services.prefs = &prefs;
        services.assets = &assets;
        services.log = [](LogLevel, std::string_view) {};
        engine = std::make_unique<Engine>(services);
        if (!engine->LoadScene(std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json", error))
            throw std::runtime_error(error);
        for (int i = 0; i < 30; ++i) Frame();
    }
    void Frame() { RunFrameWithPointer(*engine, pointer, kScreen, 1.0 / 60.0); }
};

void MeasureIdleFrame() {
    Lodge lodge;
    constexpr int kFrames = 3000;
    HeapCount::Start();
    const auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) lodge.Frame();
    const double total = Millis(Clock::now() - t0);
    HeapCount::Stop();
    const double perFrame = total / kFrames;
    const long long allocations = HeapCount::Count();
    std::printf(
        "Idle frame of Main, headless (%d frames): %.4f ms of logic, %lld heap allocations"
        "   goal <= 0.1 ms and 0: %s\n",
        kFrames, perFrame, allocations, perFrame <= 0.1 && allocations == 0 ? "met" : "NOT MET");
}

constexpr int kRounds = 7, kFramesEachTurn = 5;

void MeasureRenderedFrames() {
    EglOffscreen context;
    std::string error;
    if (!context.Open(error)) throw std::runtime_error(error);
    context.Resize({390, 844});
    Lodge lodge;
    GlRenderer renderer(lodge.assets);
    if (!renderer.Ready(error)) throw std::runtime_error(error);
    CameraManager& cameras = *CameraManager::instance;

    struct View {
        std::string name;
        std::vector<double> times;
        int boxes = 0, drawCalls = 0;
    };
    std::vector<View> views;
    auto time = [&](View& view) {
        renderer.SetCompleteFrames(true);
        renderer.Render(*lodge.engine, kScreen, kScreen);
        renderer.SetCompleteFrames(false);
        glFinish();
        for (int i = 0; i < kFramesEachTurn; ++i) {
            auto t0 = Clock::now();
            renderer.Render(*lodge.engine, kScreen, kScreen);
            glFinish();
            view.times.push_back(Millis(Clock::now() - t0));
        }
        view.boxes = renderer.LastFrame().boxes;
        view.drawCalls = renderer.LastFrame().drawCalls;
    };
    // Each room's overview: the close-ups named Overview, one level below the ring.
    std::vector<ZoomCameraSetter*> overviews;
    for (Behaviour* b : lodge.engine->Behaviours())
        if (auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
            setter && setter->zoomCamera && setter->zoomCamera->gameObject().name == "Overview")
            overviews.push_back(setter);
    for (int round = 0; round < kRounds; ++round) {
        std::size_t at = 0;
        auto next = [&](const std::string& name) -> View& {
            if (views.size() <= at) views.push_back({name});
            return views[at++];
        };
        for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
            time(next("viewpoint " + std::to_string(view)));
            cameras.TurnRight();
            lodge.Frame();
        }
        for (ZoomCameraSetter* setter : overviews) {
            cameras.SetZoomCamera(setter->zoomCamera);
            lodge.Frame();
            time(next(setter->zoomCamera->gameObject().Path()));
            cameras.OnBack();
            lodge.Frame();
        }
    }
    std::printf(
        "Rendered frame of Main at 390x844, %s (median of %d frames each, %d rounds of %d):\n",
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), kRounds * kFramesEachTurn, kRounds,
        kFramesEachTurn);
    std::string busiest;
    double worst = 0;
    for (View& view : views) {
        std::sort(view.times.begin(), view.times.end());
        const double ms = view.times[view.times.size() / 2];
        std::printf("  %-40s %6.2f ms  (%d boxes, %d draw calls; slowest frame %.2f ms)\n",
                    view.name.c_str(), ms, view.boxes, view.drawCalls, view.times.back());
        if (ms > worst) worst = ms, busiest = view.name;
    }
    std::printf("  busiest: %s, %.2f ms   goal <= 8 ms: %s\n", busiest.c_str(), worst,
                worst <= 8.0 ? "met" : "NOT MET");
}

}  // namespace

int main() {
    try {
        MeasureIdleFrame();
        MeasureRenderedFrames();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "LodgeMain_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
