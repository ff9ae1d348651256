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

#include "bench/support/BenchGame.h"
#include "bench/support/FrameBench.h"
#include "engine/store/FileText.h"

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
    AnimatedPuzzles() {
        game_.LoadText(Scene(), "AnimatedPuzzles.json");
        game_.engine().RunFrame(0.0);
        if (Playing() != kPlayers) throw std::runtime_error("not every clip is playing");
        for (int i = 0; i < 10; ++i) Frame();  // anything built on the first frames is built now
    }
    void Frame() { game_.engine().RunFrame(1.0 / 60.0); }
    std::size_t Playing() { return game_.engine().Animations().Playing(); }

  private:
    BenchGame game_;
};

void BM_FrameWithTwentyClipsPlaying(benchmark::State& state) {
    AnimatedPuzzles scene;
    TimeFramesCountingAllocations(state, [&scene] { scene.Frame(); });
    if (scene.Playing() != kPlayers) throw std::runtime_error("a looping clip stopped");
}
BENCHMARK(BM_FrameWithTwentyClipsPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    {
        AnimatedPuzzles scene;
        constexpr int kFrames = 1000;
        const long long allocations = AllocationsIn(kFrames, [&scene] { scene.Frame(); });
        std::printf("%d clips playing on the puzzles fixture: %lld heap allocations in %d frames\n",
                    kPlayers, allocations, kFrames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
