// The lodge's Main scene itself, figures printed against their goals in one run:
//  - an idle frame's logic, headless (pointer input, taps, then the frame; no renderer):
//    0.1 ms or less, with no heap allocation;
//  - a rendered frame at 390x844 through EGL offscreen on the software driver, to glFinish,
//    from every viewpoint of the ring and every room's overview, in play (the how-to closed
//    by the player's tap on its Start button): the busiest one's median 8 ms or less, and 3
//    times the fill floor or less (one textured quad over the screen, drawn in the same
//    run). The first start, with the how-to over every view, is timed beside it and
//    reported. The views take turns, a few frames each round over several rounds, each view
//    with the how-to up and then closed, so that a slow spell of a shared machine falls on
//    all of them alike rather than on whichever view it happens to meet. Run it on the cores
//    a player's phone-sized budget allows, e.g.
//      taskset -c 2,3 build/release/bench/LodgeMain_bench
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Menu/Menu.h"
#include "bench/support/HeapCount.h"
#include "bench/support/SceneFrame.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/TapAim.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

using Clock = std::chrono::steady_clock;
const glm::vec2 kScreen{390.0f, 844.0f};

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Lodge {
    AssetDatabase assets{HEARTHSIDE_ASSETS_DIR};
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;
    PointerFeed pointer;

    Lodge() {
        std::string error;
        if (!assets.Load(error)) throw std::runtime_error(error);
        Engine::Services services;
        services.prefs = &prefs;
        services.assets = &assets;
        services.log = [](LogLevel, std::string_view) {};
        engine = std::make_unique<Engine>(services);
        if (!engine->LoadScene(std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json", error))
            throw std::runtime_error(error);
        for (int i = 0; i < 30; ++i) Frame();
    }
    void Frame() { RunFrameWithPointer(*engine, pointer, kScreen, 1.0 / 60.0); }
};

void MeasureIdleFrame() {
    Lodge lodge;
    constexpr int kFrames = 3000;
    HeapCount::Start();
    const auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) lodge.Frame();
    const double total = Millis(Clock::now() - t0);
    HeapCount::Stop();
    const double perFrame = total / kFrames;
    const long long allocations = HeapCount::Count();
    std::printf(
        "Idle frame of Main, headless (%d frames): %.4f ms of logic, %lld heap allocations"
        "   goal <= 0.1 ms and 0: %s\n",
        kFrames, perFrame, allocations, perFrame <= 0.1 && allocations == 0 ? "met" : "NOT MET");
}

constexpr int kRounds = 7, kFramesEachTurn = 5;

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A view's time as a multiple of the fill floor: each round's median over the floor's median in
// the same round, then the median of the rounds, so that the machine's speed in one round
// weighs on both sides of the ratio alike.
double Multiple(const std::vector<double>& times, const std::vector<double>& floorTimes) {
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        auto slice = [&](const std::vector<double>& v) {
            auto from = v.begin() + round * kFramesEachTurn;
            return Median(std::vector<double>(from, from + kFramesEachTurn));
        };
        ratios.push_back(slice(times) / slice(floorTimes));
    }
    return Median(ratios);
}

void MeasureRenderedFrames() {
    EglOffscreen context;
    std::string error;
    if (!context.Open(error)) throw std::runtime_error(error);
    context.Resize({390, 844});
    // The floor's engine is made first, so that the lodge's is the current one that the game's
    // own calls below (the ring's turns) reach.
    AssetDatabase floorAssets{HEARTHSIDE_ASSETS_DIR};
    if (!floorAssets.Load(error)) throw std::runtime_error(error);
    SceneFrame floor("fill floor", floorAssets, FillFloorText());
    Lodge lodge;  // a first start: no progress saved, so the how-to is up
    GlRenderer renderer(lodge.assets);
    if (!renderer.Ready(error)) throw std::runtime_error(error);
    CameraManager& cameras = *CameraManager::instance;
    GameObject* howTo = lodge.engine->FindObject("/Menu/HowTo");
    GameObject* start = lodge.engine->FindObject("/Menu/HowTo/Close");
    Menu* menu = nullptr;
    for (Behaviour* b : lodge.engine->Behaviours())
        if (auto* m = dynamic_cast<Menu*>(b)) menu = m;
    if (!howTo || !start || !menu || !howTo->ActiveInHierarchy())
        throw std::runtime_error("Main does not open on its how-to, with a Start button");
    // The player closes the how-to with its Start button; the menu's How to play opens it.
    auto closeHowTo = [&] {
        const TapAim aim = AimTap(*lodge.engine, *start, kScreen);
        if (!aim.lands)
            throw std::runtime_error("the how-to's Start cannot be tapped: " + aim.reason);
        TapAt(*lodge.engine, aim.pointDp, kScreen);
        lodge.Frame();
        if (howTo->ActiveInHierarchy()) throw std::runtime_error("Start left the how-to up");
    };
    auto openHowTo = [&] {
        menu->OnClickHowTo();
        lodge.Frame();
    };

    struct View {
        std::string name;
        std::vector<double> play, firstStart;
        int boxes = 0, drawCalls = 0;
    };
    std::vector<View> views;
    auto time = [&](std::vector<double>& times) {
        renderer.SetCompleteFrames(true);
        renderer.Render(*lodge.engine, kScreen, kScreen);
        renderer.SetCompleteFrames(false);
        glFinish();
        for (int i = 0; i < kFramesEachTurn; ++i) {
            auto t0 = Clock::now();
            renderer.Render(*lodge.engine, kScreen, kScreen);
            glFinish();
            times.push_back(Millis(Clock::now() - t0));
        }
    };
    auto timeBoth = [&](View& view) {
        time(view.firstStart);
        closeHowTo();
        time(view.play);
        view.boxes = renderer.LastFrame().boxes;
        view.drawCalls = renderer.LastFrame().drawCalls;
        openHowTo();
    };
    // Each room's overview: the close-ups named Overview, one level below the ring.
    std::vector<ZoomCameraSetter*> overviews;
    for (Behaviour* b : lodge.engine->Behaviours())
        if (auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
            setter && setter->zoomCamera && setter->zoomCamera->gameObject().name == "Overview")
            overviews.push_back(setter);
    for (int round = 0; round < kRounds; ++round) {
        floor.Time(kFramesEachTurn);
        std::size_t at = 0;
        auto next = [&](const std::string& name) -> View& {
            if (views.size() <= at) views.push_back({name});
            return views[at++];
        };
        for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
            const Camera* seen = FindViewCamera(*lodge.engine);
            if (!seen || glm::distance(seen->gameObject().transform().Position(),
                                       cameras.cameraPositions[view]->Position()) > 1e-4f)
                throw std::runtime_error("the ring's turn did not reach the lodge's camera");
            timeBoth(next("viewpoint " + std::to_string(view)));
            cameras.TurnRight();
            lodge.Frame();
        }
        for (ZoomCameraSetter* setter : overviews) {
            cameras.SetZoomCamera(setter->zoomCamera);
            lodge.Frame();
            if (FindViewCamera(*lodge.engine) != setter->zoomCamera)
                throw std::runtime_error(setter->zoomCamera->gameObject().Path() + " did not open");
            timeBoth(next(setter->zoomCamera->gameObject().Path()));
            cameras.OnBack();
            lodge.Frame();
        }
    }
    const double fill = floor.Median();
    std::printf(
        "Rendered frame of Main at 390x844, %s (median of %d frames each, %d rounds of %d), "
        "and as a multiple of the fill floor (%.2f ms), round by round:\n",
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), kRounds * kFramesEachTurn, kRounds,
        kFramesEachTurn, fill);
    std::printf("  %-34s %18s %24s\n", "", "in play", "first start (how-to up)");
    struct Busiest {
        std::string name;
        double ms = 0, multiple = 0;
    } play, firstStart;
    for (View& view : views) {
        const double inPlay = Median(view.play), first = Median(view.firstStart);
        const double inPlayX = Multiple(view.play, floor.ms),
                     firstX = Multiple(view.firstStart, floor.ms);
        std::printf(
            "  %-34s %6.2f ms  x%.2f %10.2f ms  x%.2f   (in play %d boxes, %d draw calls)\n",
            view.name.c_str(), inPlay, inPlayX, first, firstX, view.boxes, view.drawCalls);
        if (inPlayX > play.multiple) play = {view.name, inPlay, inPlayX};
        if (firstX > firstStart.multiple) firstStart = {view.name, first, firstX};
    }
    const bool met = play.ms <= 8.0 && play.multiple <= 3.0;
    std::printf(
        "  busiest in play: %s, %.2f ms, x%.2f the fill floor   goal <= 8 ms and <= x3: %s\n",
        play.name.c_str(), play.ms, play.multiple, met ? "met" : "NOT MET");
    std::printf("  busiest at the first start, the how-to up: %s, %.2f ms, x%.2f the fill floor\n",
                firstStart.name.c_str(), firstStart.ms, firstStart.multiple);
}

}  // namespace

int main() {
    try {
        MeasureIdleFrame();
        MeasureRenderedFrames();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "LodgeMain_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
