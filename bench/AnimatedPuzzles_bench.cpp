// The game's logic for one frame headless with twenty clips playing, on top of the lodge
// puzzles fixture (the camera ring, forty-one puzzle panels, the item box): Engine::RunFrame with
// every Update, routine and clip, and the heap allocations it makes, counted by replacing the
// global operator new. Goal: 30 us or less a frame, and no allocation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/HeapCount.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/FileText.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

constexpr int kPlayers = 20;

// Swinging arms and blinking lamps, looping: ten played by animation players and ten by state
// machines in a looping state, each clip three tracks of three keys.
const char* const kClips = R"(
  "clips": {
    "Sway": {"loop": true, "tracks": [
      {"path": "Arm", "property": "rotation", "ease": "inOut", "keys": [[0, [0, 0, -30]], [1, [0, 0, 30]], [2, [0, 0, -30]]]},
      {"path": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 0.2, 0]], [2, [0, 0, 0]]]},
      {"path": "Lamp", "property": "active", "keys": [[0, true], [0.7, false], [1.4, true]]}]},
    "Still": {"tracks": [{"path": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]]]}]}
  },)";

std::string Player(int i) {
    const std::string name = "Player" + std::to_string(i);
    const std::string at = "[" + std::to_string(-4 + (i % 10) * 0.8) + ", " +
                           std::to_string(i < 10 ? 6.2 : -1.0) + ", 0]";
    const std::string player =
        i % 2 == 0 ? R"({"class": "Animation", "clip": "Sway", "playAutomatically": true})"
                   : R"({"class": "Animator", "startState": "Swaying", "states": [
                          {"name": "Resting", "clip": "Still"}, {"name": "Swaying", "clip": "Sway"}]})";
    return R"({"name": ")" + name + R"(", "position": )" + at + R"(, "components": [)" + player +
           R"(], "children": [
        {"name": "Arm", "components": [{"class": "MeshRenderer", "size": [0.1, 0.4, 0.1]}]},
        {"name": "Lamp", "components": [{"class": "MeshRenderer", "size": [0.1, 0.1, 0.1]}]}]})";
}

// The puzzles fixture with the clips and the twenty players added to it.
std::string Scene() {
    std::string text, error;
    const std::string path =
        std::string(HEARTHSIDE_BENCH_DIR) + "/../tests/Scripts/Gimmick/Lodge/LodgePuzzles.json";
    if (!ReadFileText(path, text, error)) throw std::runtime_error(error);
    const std::size_t open = text.find('{');
    const std::size_t close = text.rfind(']');
    std::string players;
    for (int i = 0; i < kPlayers; ++i) players += ",\n    " + Player(i);
    return text.substr(0, open + 1) + kClips + text.substr(open + 1, close - open - 1) + players +
           text.substr(close);
}

class AnimatedPuzzles {
  public:
    AnimatedPuzzles() : assets_(HEARTHSIDE_ASSETS_DIR) {
        std::string error;
        if (!assets_.Load(error)) throw std::runtime_error(error);
        Engine::Services services;
        services.prefs = &prefs_;
        services.assets = &assets_;
        engine_ = std::make_unique<Engine>(services);
        auto built = SceneLoader(assets_).LoadText(Scene(), "AnimatedPuzzles.json", error);
        if (!built) throw std::runtime_error(error);
        engine_->StartScene(std::move(built));
        engine_->RunFrame(0.0);
        if (engine_->Animations().Playing() != kPlayers)
            throw std::runtime_error("not every clip is playing");
        for (int i = 0; i < 10; ++i) Frame();  // anything built on the first frames is built now
    }
    void Frame() { engine_->RunFrame(1.0 / 60.0); }
    std::size_t Playing() const { return engine_->Animations().Playing(); }

  private:
    MemoryPreferenceStore prefs_;
    AssetDatabase assets_;
    std::unique_ptr<Engine> engine_;
};

void BM_FrameWithTwentyClipsPlaying(benchmark::State& state) {
    AnimatedPuzzles scene;
    long long frames = 0;
    HeapCount::Start();
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    HeapCount::Stop();
    if (scene.Playing() != kPlayers) throw std::runtime_error("a looping clip stopped");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(HeapCount::Count()) / frames : 0.0);
}
BENCHMARK(BM_FrameWithTwentyClipsPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    {
        AnimatedPuzzles scene;
        constexpr int kFrames = 1000;
        HeapCount::Start();
        for (int i = 0; i < kFrames; ++i) scene.Frame();
        HeapCount::Stop();
        std::printf("%d clips playing on the puzzles fixture: %lld heap allocations in %d frames\n",
                    kPlayers, HeapCount::Count(), kFrames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
