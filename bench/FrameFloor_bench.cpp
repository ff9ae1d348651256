// The busiest frames against the floor of what this driver can draw, at 390x844 through EGL
// offscreen, each frame to glFinish, all in one run on the same context and cores. The floor:
// one textured quad over the whole screen with the world's own program (a surface's pattern
// under a point light, as the lodge's rooms are drawn), nothing else. The frames: the
// showroom, the patterned lodge and the 1,000-box lodge with the full interface. Goal: each
// 3 times the floor or less. Run it on the cores a player's phone-sized budget allows, e.g.
//   taskset -c 2,3 build/release/bench/FrameFloor_bench
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RoomScenes.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

using Clock = std::chrono::steady_clock;
const glm::ivec2 kPx{390, 844};
const glm::vec2 kDp{390.0f, 844.0f};

// A wall of oak boards filling the view a metre ahead, lit by a lamp between it and the eye.
const char* const kFloorScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "Lamp", "position": [0, 0.5, 0.4], "components": [{"class": "Light", "type": "Point", "range": 6}]},
  {"name": "Quad", "position": [0, 0, 1], "components": [
    {"class": "MeshRenderer", "size": [4, 4, 0.01], "surface": "OakFloor"}]}]})";

// A scene on its own engine and renderer, drawing into the one shared context.
struct Frame {
    const char* name;
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<double> ms;

    Frame(const char* sceneName, AssetDatabase& assets, const std::string& text) : name(sceneName) {
        Engine::Services services;
        services.prefs = &prefs;
        services.assets = &assets;
        engine = std::make_unique<Engine>(services);
        std::string error;
        auto built = SceneLoader(assets).LoadText(text, std::string(name) + ".json", error);
        if (!built) throw std::runtime_error(error);
        engine->StartScene(std::move(built));
        renderer = std::make_unique<GlRenderer>(assets);
        if (!renderer->Ready(error)) throw std::runtime_error(error);
        // Pictures, glyphs and surfaces drawn in full before the frames are timed.
        renderer->SetCompleteFrames(true);
        renderer->Render(*engine, kPx, kDp);
        renderer->SetCompleteFrames(false);
        glFinish();
    }

    void Time(int frames) {
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            renderer->Render(*engine, kPx, kDp);
            glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    double Median() const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

}  // namespace

int main() {
    EglOffscreen context;
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    if (!context.Open(error) || !assets.Load(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    context.Resize(kPx);
    std::vector<std::unique_ptr<Frame>> frames;
    try {
        frames.push_back(std::make_unique<Frame>("fill floor", assets, kFloorScene));
        frames.push_back(std::make_unique<Frame>("showroom", assets, ShowroomText()));
        frames.push_back(std::make_unique<Frame>("patterned lodge", assets,
                                                 RoomScene(Layout::LodgePatterned, true, 0.0f)));
        frames.push_back(std::make_unique<Frame>("1,000-box lodge", assets,
                                                 RoomScene(Layout::Lodge, true, 0.0f)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // In turns of a few frames each, so that a change in the machine's load falls on all alike.
    for (int round = 0; round < 20; ++round)
        for (auto& f : frames) f->Time(5);
    const char* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::printf(
        "frames at %dx%d on %s, median of %zu each, in ms and as a multiple of the fill "
        "floor (goal <= 3)\n",
        kPx.x, kPx.y, driver ? driver : "?", frames[0]->ms.size());
    const double floor = frames[0]->Median();
    for (const auto& f : frames)
        std::printf("  %-16s %7.2f ms  x%.2f\n", f->name, f->Median(), f->Median() / floor);
    return 0;
}
