// Loading and starting a synthetic scene of 2,000 objects with 500 behaviours. The goal is
// 10 ms or less for the whole load. Phases are measured apart to show what dominates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace {

// A behaviour with the kinds of fields the game's panels carry: references, a list, a binding.
class BenchPanel : public Behaviour {
  public:
    static const char* ClassName() { return "BenchPanel"; }
    static void Describe(ClassBuilder<BenchPanel>& c) {
        c.Field("value", &BenchPanel::value);
        c.Field("door", &BenchPanel::door);
        c.Field("labels", &BenchPanel::labels);
        c.Field("pushButton", &BenchPanel::pushButton);
        c.Field("ClearedAction", &BenchPanel::ClearedAction);
        c.Operation("Press", &BenchPanel::Press);
    }
    int value = 0;
    GameObject* door = nullptr;
    std::vector<Text*> labels;
    SoundCue pushButton;
    EventList ClearedAction;
    int awakeCount = 0, startCount = 0;
    void Awake() override { ++awakeCount; }
    void Start() override { ++startCount; }
    void Press(int v) { value += v; }
};
REGISTER_CLASS(BenchPanel)

// 100 rooms of 20 objects: each room has 5 panels, 15 props with renderers and colliders.
std::string MakeScene() {
    std::ostringstream s;
    s << "{\"objects\": [\n";
    for (int room = 0; room < 100; ++room) {
        std::string r = "/Room" + std::to_string(room);
        s << (room ? ",\n" : "") << "{\"name\": \"Room" << room << "\", \"children\": [\n";
        for (int i = 0; i < 19; ++i) {
            s << (i ? ",\n" : "") << "{\"name\": \"Obj" << i << "\", \"position\": [" << i
              << ", 0, " << room << "], \"rotation\": [0, " << i * 10 << ", 0], \"components\": [";
            if (i < 5) {
                s << "{\"class\": \"Text\", \"text\": \"" << i << "\"},"
                  << "{\"class\": \"BenchPanel\", \"value\": " << i << ", \"door\": \"" << r
                  << "/Obj" << (i + 5) << "\", \"labels\": [\"" << r << "/Obj0\", \"" << r << "/Obj"
                  << i << "\"], \"pushButton\": \"click\", \"ClearedAction\": [{\"target\": \"" << r
                  << "/Obj" << i
                  << "\", \"call\": \"BenchPanel.Press\", \"arg\": 1}, {\"target\": \"" << r
                  << "/Obj" << (i + 5)
                  << "\", \"call\": \"GameObject.SetActive\", \"arg\": false}]}";
            } else {
                s << "{\"class\": \"MeshRenderer\", \"size\": [1, 0.5, 1], \"color\": \"#a08060\"},"
                  << "{\"class\": \"BoxCollider\", \"enabled\": " << (i % 2 ? "true" : "false")
                  << "}";
            }
            s << "]}";
        }
        s << "]}";
    }
    s << "\n]}\n";
    return s.str();
}

struct Fixture {
    Fixture() : assets(HEARTHSIDE_ASSETS_DIR) {
        std::string error;
        assets.Load(error);
        dir = std::filesystem::temp_directory_path() / "hearthside-bench-scene";
        std::filesystem::create_directories(dir);
        path = (dir / "Synthetic.json").string();
        text = MakeScene();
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
