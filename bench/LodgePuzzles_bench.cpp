// The lodge puzzles fixture, all 27 input panels with their close-ups, run as a host runs it
// (pointer input, taps, then the frame) with no renderer:
//  - an idle frame: its logic within 20 us, with no heap allocation;
//  - a solving tap, from the finger's release to the end of its frame on the frame thread
//    (the pick, the panel's solve steps and saves, the store's commit handed to its writer
//    thread): within 200 us. Measured for a sequence panel and a lock that save a checkpoint
//    and a flag, and for a symbol dial, which saves nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "bench/support/FrameBench.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/TapAim.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/FilePreferenceStore.h"
#include "engine/store/PosixFileLayer.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace {

using Clock = std::chrono::steady_clock;

const glm::vec2 kScreen{390.0f, 844.0f};

std::string FixturePath() {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/../tests/Scripts/Gimmick/Lodge/LodgePuzzles.json";
}

// The fixture on a store in a fresh folder of its own, as the desktop host runs it.
class PuzzleScene {
  public:
    PuzzleScene()
        : folder_(std::filesystem::temp_directory_path() /
                  ("hearthside-puzzles-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
          assets_(HEARTHSIDE_ASSETS_DIR) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The debug log goes nowhere; each line is still made, as the game makes it.
        LogSink quiet = [](LogLevel, std::string_view) {};
        prefs_ = std::make_unique<FilePreferenceStore>(folder_.string(),
                                                       std::make_shared<PosixFileLayer>(), quiet);
        std::string error;
        if (!assets_.Load(error)) throw std::runtime_error(error);
        Engine::Services services;
        services.prefs = prefs_.get();
        services.assets = &assets_;
        services.log = quiet;
        engine_ = std::make_unique<Engine>(services);
        if (!engine_->LoadScene(FixturePath(), error)) throw std::runtime_error(error);
        for (int i = 0; i < 10; ++i) Frame();
    }
    ~PuzzleScene() {
        engine_.reset();
        prefs_.reset();
        std::filesystem::remove_all(folder_);
    }

    void Frame() { RunFrameWithPointer(*engine_, pointer_, kScreen, 1.0 / 60.0); }

    GameObject& Object(const std::string& path) {
        GameObject* o = engine_->FindObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    // Where a finger taps the object; the aiming is not the player's work, so it is not timed.
    glm::vec2 Aim(const std::string& path) {
        TapAim aim = AimTap(*engine_, Object(path), kScreen);
        if (!aim.lands) throw std::runtime_error(path + " is not tappable: " + aim.reason);
        return aim.pointDp;
    }

    // A finger's press and release at the point, then the frame that takes the tap.
    void TapAt(glm::vec2 point) {
        pointer_.Move(point);
        pointer_.Button(true);
        pointer_.Button(false);
        Frame();
    }
    void Tap(const std::string& path) { TapAt(Aim(path)); }

    Engine& engine() { return *engine_; }

  private:
    std::filesystem::path folder_;
    AssetDatabase assets_;
    std::unique_ptr<FilePreferenceStore> prefs_;
    std::unique_ptr<Engine> engine_;
    PointerFeed pointer_;
};

// A panel brought one tap short of solved: the wall turned to, the close-up opened and every
// tap of the answer but the last made, as a player does.
struct SolvingCase {
    const char* name;
    const char* panel;  // the panel's object
    int turnsRight;     // from viewpoint 0 to the panel's wall
    std::vector<std::string> taps;
};

std::vector<std::string> Repeat(const std::string& path, const std::vector<int>& counts) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < counts.size(); ++i)
        for (int k = 0; k < counts[i]; ++k) out.push_back(path + std::to_string(i));
    return out;
}

const std::vector<SolvingCase>& Cases() {
    static const std::vector<SolvingCase> cases = [] {
        const std::string door = "/Seq/DoorBathLodgePanel/CloseUp/Buttons/";
        return std::vector<SolvingCase>{
            {"sequence panel (checkpoint and flag saved)",
             "/Seq/DoorBathLodgePanel",
             0,
             {door + "One", door + "Three", door + "Two", door + "Three", door + "Two",
              door + "One"}},
            {"number lock (checkpoint and flag saved)", "/Lock/FireplacePanel", 2,
             Repeat("/Lock/FireplacePanel/CloseUp/Buttons/Wheel", {3, 7, 6, 5})},
            {"symbol dial (nothing saved)", "/Dial/ChestBedRoomPanel", 1,
             Repeat("/Dial/ChestBedRoomPanel/CloseUp/Buttons/Button", {2, 3, 1, 2, 1, 3})},
        };
    }();
    return cases;
}

// One solving tap on a fresh scene: its time, checked to have solved the panel.
double SolvingTapMicros(const SolvingCase& c) {
    PuzzleScene scene;
    for (int i = 0; i < c.turnsRight; ++i) scene.Tap("/UI/Right");
    scene.Tap(c.panel);
    for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) scene.Tap(c.taps[i]);
    const glm::vec2 last = scene.Aim(c.taps.back());
    const Clock::time_point start = Clock::now();
    scene.TapAt(last);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    // Solved: the close-up has closed and the panel's own collider is off for good.
    const auto* own = scene.Object(c.panel).GetComponent<BoxCollider>();
    if (!own || own->enabled || CameraManager::instance->zoomcount != 0)
        throw std::runtime_error(std::string(c.name) + ": the tap did not solve the panel");
    return micros;
}

void PrintFigures() {
    {
        PuzzleScene scene;
        constexpr int kFrames = 2000;
        HeapCount::Start();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kFrames; ++i) scene.Frame();
        const double micros =
            std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFrames;
        HeapCount::Stop();
        std::printf(
            "idle frame, 27 panels: %.2f us a frame (goal 20), %lld heap allocations in %d "
            "frames\n",
            micros, HeapCount::Count(), kFrames);
    }
    for (const SolvingCase& c : Cases()) {
        std::vector<double> times;
        for (int i = 0; i < 40; ++i) times.push_back(SolvingTapMicros(c));
        std::sort(times.begin(), times.end());
        std::printf("solving tap, %s: median %.1f us, slowest %.1f us of %zu (goal 200)\n", c.name,
                    times[times.size() / 2], times.back(), times.size());
    }
}

void BM_IdleFrame(benchmark::State& state) {
    PuzzleScene scene;
    TimeFramesCountingAllocations(state, [&scene] { scene.Frame(); });
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_SolvingTap(benchmark::State& state) {
    const SolvingCase& c = Cases()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) state.SetIterationTime(SolvingTapMicros(c) / 1e6);
    state.SetLabel(c.name);
}
BENCHMARK(BM_SolvingTap)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    PrintFigures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
