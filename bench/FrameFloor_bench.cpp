// The busiest frames against the floor of what this driver can draw, at 390x844 through EGL
// offscreen, each frame to glFinish, all in one run on the same context and cores. The floor:
// one textured quad over the whole screen with the world's own program (a surface's pattern
// under a point light, as the lodge's rooms are drawn), nothing else. The frames: the
// showroom, the patterned lodge and the 1,000-box lodge with the full interface. Goal: each
// 3 times the floor or less. Run it on the cores a player's phone-sized budget allows, e.g.
//   taskset -c 2,3 build/release/bench/FrameFloor_bench
#include <epoxy/gl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RoomScenes.h"
#include "bench/support/SceneFrame.h"
#include "engine/render/EglOffscreen.h"
#include "engine/scene/AssetDatabase.h"

int main() {
    EglOffscreen context;
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    if (!context.Open(error) || !assets.Load(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    context.Resize({390, 844});
    std::vector<std::unique_ptr<SceneFrame>> frames;
    try {
        frames.push_back(std::make_unique<SceneFrame>("fill floor", assets, FillFloorText()));
        frames.push_back(std::make_unique<SceneFrame>("showroom", assets, ShowroomText()));
        frames.push_back(std::make_unique<SceneFrame>(
            "patterned lodge", assets, RoomScene(Layout::LodgePatterned, true, 0.0f)));
        frames.push_back(std::make_unique<SceneFrame>("1,000-box lodge", assets,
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
        390, 844, driver ? driver : "?", frames[0]->ms.size());
    const double floor = frames[0]->Median();
    for (const auto& f : frames)
        std::printf("  %-16s %7.2f ms  x%.2f\n", f->name, f->Median(), f->Median() / floor);
    return 0;
}
