// Loading and starting a synthetic scene of 2,000 objects with 500 behaviours. The goal is
// 10 ms or less for the whole load. Phases are measured apart to show what dominates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/support/PanelRooms.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

struct Fixture {
    Fixture() : assets(HEARTHSIDE_ASSETS_DIR) {
        std::string error;
        assets.Load(error);
        dir = std::filesystem::temp_directory_path() / "hearthside-bench-scene";
        std::filesystem::create_directories(dir);
        path = (dir / "Synthetic.json").string();
        text = PanelRooms(2000);
        std::ofstream(path) << text;
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
    AssetDatabase assets;
    MemoryPreferenceStore prefs;
    std::filesystem::path dir;
    std::string path, text;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

Engine::Services ServicesOf(Fixture& f) {
    Engine::Services services;
    services.prefs = &f.prefs;
    services.assets = &f.assets;
    return services;
}

// The app's start: the scene file read, built, every Awake and Start run. The goal: <= 10 ms.
void LoadAndStart(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t behaviours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>(ServicesOf(f));
        state.ResumeTiming();
        std::string error;
        if (!engine->LoadScene(f.path, error)) state.SkipWithError(error.c_str());
        behaviours = engine->Behaviours().size();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = 2000;
    state.counters["behaviours"] = static_cast<double>(behaviours);
}
BENCHMARK(LoadAndStart)->Unit(benchmark::kMillisecond);

// A scene change: the same, plus taking down the scene it replaces.
void ReplaceScene(benchmark::State& state) {
    Fixture& f = fixture();
    Engine engine(ServicesOf(f));
    for (auto _ : state) {
        std::string error;
        if (!engine.LoadScene(f.path, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(engine.Behaviours().data());
    }
}
BENCHMARK(ReplaceScene)->Unit(benchmark::kMillisecond);

// The phases of the same load, one by one.
void PhaseReadAndParse(benchmark::State& state) {
    for (auto _ : state) {
        JsonDocument doc;
        std::string error;
        doc.ParseFile(fixture().path, error);
        benchmark::DoNotOptimize(&doc.Root());
    }
}
BENCHMARK(PhaseReadAndParse)->Unit(benchmark::kMillisecond);

void PhaseBuildAndResolve(benchmark::State& state) {
    Fixture& f = fixture();
    // LoadText parses as well; subtract PhaseReadAndParse (less the file read) to get the build.
    for (auto _ : state) {
        SceneLoader loader(f.assets);
        std::string error;
        auto built = loader.LoadText(f.text, f.path, error);
        benchmark::DoNotOptimize(built.get());
    }
}
BENCHMARK(PhaseBuildAndResolve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
