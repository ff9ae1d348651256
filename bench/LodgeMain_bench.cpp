// The lodge's Main scene itself, figures printed against their goals in one run:
//  - an idle frame's logic, headless (pointer input, taps, then the frame; no renderer):
//    0.1 ms or less, with no heap allocation;
//  - a rendered frame at 390x844 through EGL offscreen on the software driver, to glFinish,
//    from every viewpoint of the ring and every room's overview: the busiest one's median
//    8 ms or less.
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

template <class F>
double MedianMillis(int runs, F f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        f();
        times.push_back(Millis(Clock::now() - t0));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
    std::printf("Idle frame of Main, headless (%d frames): %.4f ms of logic, %lld heap allocations"
                "   goal <= 0.1 ms and 0: %s\n",
                kFrames, perFrame, allocations,
                perFrame <= 0.1 && allocations == 0 ? "met" : "NOT MET");
}

void MeasureRenderedFrames() {
    EglOffscreen context;
    std::string error;
    if (!context.Open(error)) throw std::runtime_error(error);
    context.Resize({390, 844});
    Lodge lodge;
    GlRenderer renderer(lodge.assets);
    if (!renderer.Ready(error)) throw std::runtime_error(error);
    CameraManager& cameras = *CameraManager::instance;

    auto time = [&] {
        renderer.SetCompleteFrames(true);
        renderer.Render(*lodge.engine, kScreen, kScreen);
        renderer.SetCompleteFrames(false);
        glFinish();
        return MedianMillis(15, [&] {
            renderer.Render(*lodge.engine, kScreen, kScreen);
            glFinish();
        });
    };
    std::string busiest;
    double worst = 0;
    auto note = [&](const std::string& where, double ms) {
        std::printf("  %-40s %6.2f ms  (%d boxes, %d draw calls)\n", where.c_str(), ms,
                    renderer.LastFrame().boxes, renderer.LastFrame().drawCalls);
        if (ms > worst) worst = ms, busiest = where;
    };
    std::printf("Rendered frame of Main at 390x844, %s (median of 15):\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        note("viewpoint " + std::to_string(view), time());
        cameras.TurnRight();
        lodge.Frame();
    }
    // Each room's overview: the close-ups named Overview, one level below the ring.
    for (Behaviour* b : lodge.engine->Behaviours()) {
        auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
        if (!setter || !setter->zoomCamera ||
            setter->zoomCamera->gameObject().name != "Overview")
            continue;
        cameras.SetZoomCamera(setter->zoomCamera);
        lodge.Frame();
        note(setter->zoomCamera->gameObject().Path(), time());
        cameras.OnBack();
        lodge.Frame();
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
