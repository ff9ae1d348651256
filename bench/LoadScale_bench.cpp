// Loading and starting scenes of 2,000, 8,000 and 32,000 objects from their files, in rooms of
// 20 objects as SceneLoad_bench lays them out: five panels with references, lists and
// bindings, and props with renderers and colliders. The goal: each four times the objects
// costs 4.4 times the time or less, so that the load grows with the scene and no faster.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace {

using Clock = std::chrono::steady_clock;

class ScalePanel : public Behaviour {
  public:
    static const char* ClassName() { return "ScalePanel"; }
    static void Describe(ClassBuilder<ScalePanel>& c) {
        c.Field("value", &ScalePanel::value);
        c.Field("door", &ScalePanel::door);
        c.Field("labels", &ScalePanel::labels);
        c.Field("pushButton", &ScalePanel::pushButton);
        c.Field("ClearedAction", &ScalePanel::ClearedAction);
        c.Operation("Press", &ScalePanel::Press);
    }
    int value = 0;
    GameObject* door = nullptr;
    std::vector<Text*> labels;
    SoundCue pushButton;
    EventList ClearedAction;
    void Press(int v) { value += v; }
};
REGISTER_CLASS(ScalePanel)

std::string MakeScene(int objects) {
    std::ostringstream s;
    s << "{\"objects\": [\n";
    for (int room = 0; room * 20 < objects; ++room) {
        std::string r = "/Room" + std::to_string(room);
        s << (room ? ",\n" : "") << "{\"name\": \"Room" << room << "\", \"children\": [\n";
        for (int i = 0; i < 19; ++i) {
            s << (i ? ",\n" : "") << "{\"name\": \"Obj" << i << "\", \"position\": [" << i
              << ", 0, " << room << "], \"rotation\": [0, " << i * 10 << ", 0], \"components\": [";
            if (i < 5) {
                s << "{\"class\": \"Text\", \"text\": \"" << i << "\"},"
                  << "{\"class\": \"ScalePanel\", \"value\": " << i << ", \"door\": \"" << r
                  << "/Obj" << (i + 5) << "\", \"labels\": [\"" << r << "/Obj0\", \"" << r << "/Obj"
                  << i << "\"], \"pushButton\": \"click\", \"ClearedAction\": [{\"target\": \"" << r
                  << "/Obj" << i
                  << "\", \"call\": \"ScalePanel.Press\", \"arg\": 1}, {\"target\": \"" << r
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

struct Sample {
    int objects = 0;
    double loadMs = 0, teardownMs = 0;
    double parseMs = 0, buildMs = 0, startMs = 0;  // the load's phases, timed apart
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Sample LoadsOf(int objects, const std::string& folder, AssetDatabase& assets) {
    const std::string path = folder + "/Scale" + std::to_string(objects) + ".json";
    std::ofstream(path) << MakeScene(objects);
    MemoryPreferenceStore prefs;
    Engine::Services services;
    services.prefs = &prefs;
    services.assets = &assets;
    std::vector<double> loads, teardowns, parses, builds, starts;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const int rounds = objects >= 32000 ? 5 : objects >= 8000 ? 9 : 21;
    for (int r = 0; r < rounds + 1; ++r) {
        auto engine = std::make_unique<Engine>(services);
        std::string error;
        const auto start = Clock::now();
        if (!engine->LoadScene(path, error)) throw std::runtime_error(error);
        const auto loaded = Clock::now();
        engine.reset();
        const auto gone = Clock::now();
        // The same load again, phase by phase.
        engine = std::make_unique<Engine>(services);
        const auto t0 = Clock::now();
        auto document = std::make_shared<JsonDocument>();
        if (!document->ParseFile(path, error)) throw std::runtime_error(error);
        const auto t1 = Clock::now();
        auto built = SceneLoader(assets).LoadDocument(document, path, error);
        if (!built) throw std::runtime_error(error);
        const auto t2 = Clock::now();
        engine->StartScene(std::move(built));
        const auto t3 = Clock::now();
        engine.reset();
        if (r == 0) continue;  // warm
        loads.push_back(ms(start, loaded));
        teardowns.push_back(ms(loaded, gone));
        parses.push_back(ms(t0, t1));
        builds.push_back(ms(t1, t2));
        starts.push_back(ms(t2, t3));
    }
    return {objects,        Median(loads),  Median(teardowns),
            Median(parses), Median(builds), Median(starts)};
}

}  // namespace

// Sizes may be given on the command line (to profile one of them alone).
int main(int argc, char** argv) {
    std::vector<int> sizes = {2000, 8000, 32000};
    if (argc > 1) sizes.clear();
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    const std::string folder =
        (std::filesystem::temp_directory_path() / "hearthside-loadscale-bench").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    if (!assets.Load(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<Sample> samples;
    try {
        for (int objects : sizes) samples.push_back(LoadsOf(objects, folder, assets));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::filesystem::remove_all(folder);
    std::printf("a scene file read, built and started (median), and the engine taken down\n");
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        std::printf(
            "  %6d objects: load %8.2f ms (parse %.2f, build %.2f, start %.2f), teardown "
            "%.2f ms\n",
            s.objects, s.loadMs, s.parseMs, s.buildMs, s.startMs, s.teardownMs);
        if (i == 0) continue;
        const Sample& p = samples[i - 1];
        std::printf(
            "    x%.0f objects: load x%.2f (goal <= 4.4); parse x%.2f, build x%.2f, start "
            "x%.2f, teardown x%.2f\n",
            static_cast<double>(s.objects) / p.objects, s.loadMs / p.loadMs, s.parseMs / p.parseMs,
            s.buildMs / p.buildMs, s.startMs / p.startMs, s.teardownMs / p.teardownMs);
    }
    return 0;
}
