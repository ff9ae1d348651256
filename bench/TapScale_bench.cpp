// A player's tap with its frame, as a headless `tap` runs it (the finger aimed where the target
// is seen, then picked again by the frame as any tap is), in the demo scene grown to 2,000,
// 8,000 and 32,000 objects by rooms of furniture. The same few targets are under the finger
// at every size: the demo's box in the world and two buttons of its panel. Goals: the
// 2,000-object tap 100 us or less, the 32,000-object tap 1.5x the 2,000-object tap or less.
// The furniture draws but takes no taps (no collider), as the lodge's rooms mostly do; what a
// tap costs should follow what it can land on, not how much the scene holds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/script/ScriptRunner.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rooms of 20 objects (the room and 19 pieces in it), far to the side of the demo's view.
std::string Rooms(int objects) {
    std::string out;
    char buf[512];
    for (int room = 0; room * 20 < objects; ++room) {
        out += "{\"name\": \"Room" + std::to_string(room) + "\", \"position\": [" +
               std::to_string(40 + (room % 40) * 8) + ", 0, " + std::to_string((room / 40) * 8) +
               "], \"children\": [";
        for (int i = 0; i < 19; ++i) {
            std::snprintf(
                buf, sizeof buf,
                R"(%s{"name": "Piece%d", "position": [%d, 0.5, %d], "rotation": [0, %d, 0],
                             "components": [{"class": "MeshRenderer", "size": [0.6, 1, 0.6],
                             "color": "#%06x"}]})",
                i ? ", " : "", i, i % 5, i / 5, i * 17, 0x806040 + i * 0x010203);
            out += buf;
        }
        out += "]},\n";
    }
    return out;
}

struct Sample {
    int objects = 0;
    double tapUs = 0;
};

Sample TapsAt(int objects, const std::string& folder) {
    std::string demo = ReadFile(HEARTHSIDE_DEMO_DIR "/Demo.json");
    const std::string anchor = "\"objects\": [";
    const std::size_t at = demo.find(anchor);
    if (at == std::string::npos) throw std::runtime_error("the demo scene has no objects list");
    demo.insert(at + anchor.size(), "\n" + Rooms(objects));
    const std::string scenePath = folder + "/Grown" + std::to_string(objects) + ".json";
    std::ofstream(scenePath) << demo;

    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = folder + "/data" + std::to_string(objects);
    std::ostringstream log;
    HeadlessHost host(options, log);
    std::string error;
    if (!host.Start(error)) throw std::runtime_error(error);
    std::ostringstream out, err;
    ScriptRunner runner(host, out, err);
    auto run = [&](const std::string& script) {
        std::istringstream in(script);
        if (runner.Run(in) != 0) throw std::runtime_error(err.str());
    };
    run("scene " + scenePath + "\n");

    const char* targets[] = {"/Box", "/UI/Panel/One", "/UI/Panel/Two"};
    std::string taps;
    constexpr int kTaps = 600;
    for (int i = 0; i < kTaps; ++i) taps += std::string("tap ") + targets[i % 3] + "\n";
    run(taps);  // warm
    std::vector<double> rounds;
    for (int r = 0; r < 7; ++r) {
        out.str("");
        log.str("");
        const auto start = Clock::now();
        run(taps);
        rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                         kTaps);
        if (out.str().find("not tappable") != std::string::npos)
            throw std::runtime_error("a target could not be tapped: " + out.str());
    }
    std::sort(rounds.begin(), rounds.end());
    return {objects, rounds[rounds.size() / 2]};
}

}  // namespace

int main() {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "hearthside-tapscale-bench").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<Sample> samples;
    try {
        for (int objects : {2000, 8000, 32000}) samples.push_back(TapsAt(objects, folder));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::filesystem::remove_all(folder);
    std::printf("a tap with its frame (median of 7 rounds of 600 taps on /Box and two buttons)\n");
    for (const Sample& s : samples)
        std::printf("  %6d objects: %8.1f us a tap, %.2fx the 2,000-object tap\n", s.objects,
                    s.tapUs, s.tapUs / samples[0].tapUs);
    std::printf("2,000-object tap: %.1f us; goal <= 100 us, ratio %.2f\n", samples[0].tapUs,
                samples[0].tapUs / 100.0);
    std::printf("32,000 over 2,000 objects: ratio %.2f; goal <= 1.5\n",
                samples[2].tapUs / samples[0].tapUs);
    return 0;
}
