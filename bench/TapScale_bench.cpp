// A player's tap with its frame, as a headless `tap` runs it (the finger aimed where the target
// is seen, then picked again by the frame as any tap is), in the demo scene grown by 2,000,
// 8,000 and 32,000 small boxes, each with a collider, in layers in front of the camera that
// fill the view but leave the line of sight to the demo's box clear. The same few targets are
// under the finger at every size: the demo's box in the world and two buttons of its panel.
// Goals: the 2,000-collider tap 100 us or less, the 32,000-collider tap 1.5x the 2,000-collider
// tap or less: what a tap costs should follow what lies under the finger, not how many
// colliders the scene holds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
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

// Boxes in twenty layers from 1 to 17 units in front of the demo's box, each layer spread evenly
// over a grid as wide and high as the view there, less the cells seen within 0.15 radians of
// the box.
std::string Boxes(int count) {
    const glm::vec3 eye(0.0f, 1.0f, -6.0f);  // the demo's camera
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0.6f, 0.1f, 0.0f) - eye);
    constexpr int kLayers = 20;
    std::string out;
    char buf[320];
    int made = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        const int wanted = (count * (layer + 1)) / kLayers - made;
        const float z = 1.0f + 16.0f * static_cast<float>(layer) / (kLayers - 1);
        const float halfHeight = (z - eye.z) * 0.466f, halfWidth = halfHeight * 0.46f;
        std::vector<glm::vec2> cells;
        for (int rows = static_cast<int>(std::sqrt(wanted / 0.46));
             cells.size() < std::size_t(wanted); rows += 2) {
            const int columns = std::max(1, static_cast<int>(rows * 0.46f));
            cells.clear();
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const glm::vec3 at(halfWidth * ((2.0f * c + 1.0f) / columns - 1.0f),
                                       eye.y + halfHeight * ((2.0f * r + 1.0f) / rows - 1.0f), z);
                    if (std::acos(glm::dot(glm::normalize(at - eye), toTarget)) >= 0.15f)
                        cells.emplace_back(at.x, at.y);
                }
        }
        const float side = halfHeight / static_cast<float>(std::sqrt(cells.size() / 0.46));
        out += "{\"name\": \"Layer" + std::to_string(layer) + "\", \"position\": [0, 0, " +
               std::to_string(z) + "], \"children\": [";
        for (int k = 0; k < wanted; ++k) {
            const glm::vec2 at = cells[static_cast<std::size_t>(k) * cells.size() / wanted];
            std::snprintf(buf, sizeof buf,
                          R"(%s{"name": "B%d", "position": [%.3f, %.3f, 0], "components": [)"
                          R"({"class": "MeshRenderer", "size": [%.3f, %.3f, %.3f]},)"
                          R"({"class": "BoxCollider", "size": [%.3f, %.3f, %.3f]}]})",
                          k ? ", " : "", made + k, at.x, at.y, side, side, side, side, side, side);
            out += buf;
        }
        made += wanted;
        out += "]},\n";
    }
    return out;
}

struct Sample {
    int colliders = 0;
    double tapUs = 0;
};

Sample TapsAt(int colliders, const std::string& folder) {
    std::string demo = ReadFile(HEARTHSIDE_DEMO_DIR "/Demo.json");
    const std::string anchor = "\"objects\": [";
    const std::size_t at = demo.find(anchor);
    if (at == std::string::npos) throw std::runtime_error("the demo scene has no objects list");
    demo.insert(at + anchor.size(), "\n" + Boxes(colliders));
    const std::string scenePath = folder + "/Grown" + std::to_string(colliders) + ".json";
    std::ofstream(scenePath) << demo;

    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = folder + "/data" + std::to_string(colliders);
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
    return {colliders, rounds[rounds.size() / 2]};
}

}  // namespace

int main() {
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("hearthside-tapscale-bench-" + std::to_string(getpid())))
                                   .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<Sample> samples;
    try {
        for (int colliders : {2000, 8000, 32000}) samples.push_back(TapsAt(colliders, folder));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::filesystem::remove_all(folder);
    std::printf("a tap with its frame (median of 7 rounds of 600 taps on /Box and two buttons)\n");
    for (const Sample& s : samples)
        std::printf("  %6d colliders: %8.1f us a tap, %.2fx the 2,000-collider tap\n", s.colliders,
                    s.tapUs, s.tapUs / samples[0].tapUs);
    std::printf("2,000-collider tap: %.1f us; goal <= 100 us, ratio %.2f\n", samples[0].tapUs,
                samples[0].tapUs / 100.0);
    std::printf("32,000 over 2,000 colliders: ratio %.2f; goal <= 1.5\n",
                samples[2].tapUs / samples[0].tapUs);
    return 0;
}
