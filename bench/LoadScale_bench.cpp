// Loading and starting scenes of 2,000, 8,000 and 32,000 objects from their files, in rooms of
// 20 objects as SceneLoad_bench lays them out: five panels with references, lists and
// bindings, and props with renderers and colliders. The goal: each four times the objects
// costs 4.4 times the time or less, so that the load grows with the scene and no faster. Timed
// twice: loads back to back, and each after the processor caches were cleared.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PanelRooms.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// One load of the scene file into a fresh engine, timed as a whole and then again phase by
// phase, and the engine's teardown. The loader builds each object as the reader hands it over,
// so reading and building are one phase; the reader alone is timed reading the file whole.
struct Times {
    double load = 0, teardown = 0, parse = 0, build = 0, start = 0;
};

// Reads through more memory than the processor's caches hold, as a scene change after minutes
// of play finds them full of other things; otherwise a small scene loaded again and again is
// read from caches a large one does not fit in.
void ClearCaches() {
    static std::vector<std::uint64_t> other(64u << 20 >> 3, 1);
    std::uint64_t sum = 0;
    for (std::uint64_t& v : other) sum += v++;
    volatile std::uint64_t keep = sum;
    (void)keep;
}

Times LoadOnce(const std::string& path, AssetDatabase& assets, bool cold) {
    MemoryPreferenceStore prefs;
    Engine::Services services;
    services.prefs = &prefs;
    services.assets = &assets;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    Times t;
    auto engine = std::make_unique<Engine>(services);
    std::string error;
    if (cold) ClearCaches();
    const auto start = Clock::now();
    if (!engine->LoadScene(path, error)) throw std::runtime_error(error);
    const auto loaded = Clock::now();
    engine.reset();
    const auto gone = Clock::now();
    t.load = ms(start, loaded);
    t.teardown = ms(loaded, gone);
    engine = std::make_unique<Engine>(services);
    if (cold) ClearCaches();
    const auto t0 = Clock::now();
    auto built = SceneLoader(assets).LoadFile(path, error);
    if (!built) throw std::runtime_error(error);
    const auto t1 = Clock::now();
    engine->StartScene(std::move(built));
    const auto t2 = Clock::now();
    engine.reset();
    if (cold) ClearCaches();
    const auto t3 = Clock::now();
    auto document = std::make_shared<JsonDocument>();
    if (!document->ParseFile(path, error)) throw std::runtime_error(error);
    const auto t4 = Clock::now();
    t.build = ms(t0, t1);
    t.start = ms(t1, t2);
    t.parse = ms(t3, t4);
    return t;
}

// Each field's median, or its least, over the samples.
Times Summary(std::vector<Times> samples, bool least) {
    Times out;
    for (double Times::*field :
         {&Times::load, &Times::teardown, &Times::parse, &Times::build, &Times::start}) {
        std::vector<double> v;
        for (const Times& t : samples) v.push_back(t.*field);
        std::sort(v.begin(), v.end());
        out.*field = least ? v.front() : v[v.size() / 2];
    }
    return out;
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
    std::vector<std::string> paths;
    for (int objects : sizes) {
        paths.push_back(folder + "/Scale" + std::to_string(objects) + ".json");
        std::ofstream(paths.back()) << PanelRooms(objects);
    }
    for (bool cold : {false, true}) {
        // The sizes take turns, each as many loads a round as make up about the same time, so
        // that a change in the machine's load falls on all of them alike.
        std::vector<std::vector<Times>> samples(sizes.size());
        try {
            for (std::size_t i = 0; i < sizes.size(); ++i) LoadOnce(paths[i], assets, cold);
            for (int round = 0; round < 7; ++round)
                for (std::size_t i = 0; i < sizes.size(); ++i)
                    for (int k = 0; k < std::max(1, 32000 / sizes[i] / 2); ++k)
                        samples[i].push_back(LoadOnce(paths[i], assets, cold));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        std::printf(
            "%s: a scene file read, built and started, and the engine taken down; ms, median "
            "(least) of %zu to %zu loads\n",
            cold ? "caches cleared before each load"
                 : "loads back to back (a small scene stays in the caches)",
            samples.back().size(), samples.front().size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Times m = Summary(samples[i], false), l = Summary(samples[i], true);
            std::printf(
                "  %6d objects: load %7.2f (%7.2f): read and build %.2f, start %.2f; "
                "teardown %.2f; the reader alone %.2f\n",
                sizes[i], m.load, l.load, m.build, m.start, m.teardown, m.parse);
            if (i == 0) continue;
            const Times pm = Summary(samples[i - 1], false), pl = Summary(samples[i - 1], true);
            std::printf(
                "    x%.0f objects: load x%.2f (least x%.2f), goal <= 4.4; read and build x%.2f, "
                "start x%.2f, teardown x%.2f; the reader alone x%.2f\n",
                static_cast<double>(sizes[i]) / sizes[i - 1], m.load / pm.load, l.load / pl.load,
                m.build / pm.build, m.start / pm.start, m.teardown / pm.teardown,
                m.parse / pm.parse);
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
