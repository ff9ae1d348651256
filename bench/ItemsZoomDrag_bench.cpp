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
#include "bench/support/BenchGame.h"
#include "bench/support/FrameBench.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace {

// The fixture scene with the Knife taken and open in the zoom view.
class ZoomDragScene {
  public:
    ZoomDragScene() {
        game_.LoadFile(std::string(HEARTHSIDE_ASSETS_DIR) +
                       "/../tests/Scripts/Items/ItemsFixture.json");
        game_.engine().RunFrame(0.0);
        for (Behaviour* b : SceneManager::AllBehaviours())
            if (auto* p = dynamic_cast<PickupObj*>(b); p && p->gameObject().name == "Knife")
                p->OnClickObj();
        ItemBox::instance->OnSlotClick(0);
        ItemBox::instance->OnSlotClick(0);
        game_.engine().RunFrame(0.0);
        if (!ZoomPanel::instance->zoomItem || !ZoomPanel::instance->zoomPanel->ActiveSelf())
            throw std::runtime_error("the zoom view did not open");
        // Warm up: anything lazily built on the first frames is built now.
        for (int i = 0; i < 10; ++i) Frame();
    }

    void Frame() {
        InputState& in = game_.engine().Input();
        in.pointerHeld = true;
        in.axesMove = {0.7f, -0.3f};
        game_.engine().RunFrame(1.0 / 60.0);
    }

  private:
    BenchGame game_;
};

void BM_ZoomViewDragFrame(benchmark::State& state) {
    ZoomDragScene scene;
    TimeFramesCountingAllocations(state, [&scene] { scene.Frame(); });
}
BENCHMARK(BM_ZoomViewDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    {
        ZoomDragScene scene;
        constexpr int kFrames = 1000;
        const long long allocations = AllocationsIn(kFrames, [&scene] { scene.Frame(); });
        std::printf("zoom view drag: %lld heap allocations in %d frames\n", allocations, kFrames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
