// A frame of the items fixture with the zoom view open and the pointer dragging: the time of
// Engine::RunFrame (every Update, ItemRotation's two turns among them) and the heap allocations
// it makes, counted by replacing the global operator new.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Items/ZoomPanel.h"
#include "bench/support/HeapCount.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace {

// The fixture scene with the Knife taken and open in the zoom view.
class ZoomDragScene {
  public:
    ZoomDragScene() : assets_(HEARTHSIDE_ASSETS_DIR) {
        std::string error;
        if (!assets_.Load(error)) throw std::runtime_error(error);
        Engine::Services services;
        services.prefs = &prefs_;
        services.assets = &assets_;
        engine_ = std::make_unique<Engine>(services);
        const std::string fixture =
            std::string(HEARTHSIDE_ASSETS_DIR) + "/../tests/Scripts/Items/ItemsFixture.json";
        if (!engine_->LoadScene(fixture, error)) throw std::runtime_error(error);
        engine_->RunFrame(0.0);
        for (Behaviour* b : SceneManager::AllBehaviours())
            if (auto* p = dynamic_cast<PickupObj*>(b); p && p->gameObject().name == "Knife")
                p->OnClickObj();
        ItemBox::instance->OnSlotClick(0);
        ItemBox::instance->OnSlotClick(0);
        engine_->RunFrame(0.0);
        if (!ZoomPanel::instance->zoomItem || !ZoomPanel::instance->zoomPanel->ActiveSelf())
            throw std::runtime_error("the zoom view did not open");
        // Warm up: anything lazily built on the first frames is built now.
        for (int i = 0; i < 10; ++i) Frame();
    }

    void Frame() {
        InputState& in = engine_->Input();
        in.pointerHeld = true;
        in.axesMove = {0.7f, -0.3f};
        engine_->RunFrame(1.0 / 60.0);
    }

  private:
    MemoryPreferenceStore prefs_;
    AssetDatabase assets_;
    std::unique_ptr<Engine> engine_;
};

void BM_ZoomViewDragFrame(benchmark::State& state) {
    ZoomDragScene scene;
    long long frames = 0;
    HeapCount::Start();
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    HeapCount::Stop();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(HeapCount::Count()) / frames : 0.0);
}
BENCHMARK(BM_ZoomViewDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    {
        ZoomDragScene scene;
        constexpr int kFrames = 1000;
        HeapCount::Start();
        for (int i = 0; i < kFrames; ++i) scene.Frame();
        HeapCount::Stop();
        std::printf("zoom view drag: %lld heap allocations in %d frames\n", HeapCount::Count(),
                    kFrames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
