// One rendered frame at 390x844 through EGL offscreen, to glFinish, with a full interface (item
// box of icons, buttons, labels, a message panel and the fade overlay, clear as in play or half
// over the screen during a scene change) over 1,000 boxes.
//   Lodge: ten furnished rooms of 100 boxes each (floor, walls, furniture and small parts),
//          seen from a viewpoint in one of them, as the game's world is laid out. Goal: median
//          <= 8 ms on Mesa's software GL (llvmpipe).
//   Cloud: all 1,000 boxes scattered in front of the camera, a stress case with heavy overdraw.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <glm/vec3.hpp>
#include <random>
#include <string>

#include "engine/scene/AssetDatabase.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"

namespace {

enum class Layout { None, Lodge, Cloud };

std::string Box(int i, glm::vec3 p, float turn, glm::vec3 size, unsigned colour,
                const std::string& picture) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  R"(, {"name": "Box%d", "position": [%.2f, %.2f, %.2f], "rotation": [0, %.0f, 0],
                  "components": [{"class": "MeshRenderer", "size": [%.2f, %.2f, %.2f], "color": "#%06x"%s},
                                 {"class": "BoxCollider"}]})",
                  i, p.x, p.y, p.z, turn, size.x, size.y, size.z, colour & 0xffffff,
                  picture.c_str());
    return buf;
}

std::string LodgeBoxes() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> u(0, 1);
    std::string out;
    int n = 0;
    for (int room = 0; room < 10; ++room) {
        glm::vec3 c((room % 5) * 6.5f, 0, (room / 5) * 6.5f);
        out += Box(n++, c + glm::vec3(0, -0.1f, 0), 0, {6, 0.2f, 6}, 0x6b4f3a, "");
        out += Box(n++, c + glm::vec3(0, 1.5f, 3), 0, {6, 3, 0.2f}, 0xd8c8a8, "");
        out += Box(n++, c + glm::vec3(0, 1.5f, -3), 0, {6, 3, 0.2f}, 0xd8c8a8, "");
        out += Box(n++, c + glm::vec3(3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, "");
        out += Box(n++, c + glm::vec3(-3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, "");
        // Furniture and its parts: two in five pieces are furniture-sized, the rest the small
        // parts puzzles are made of (buttons, dials, handles, items), over the whole floor.
        for (int k = 0; k < 95; ++k) {
            float scale = k % 5 < 2 ? 0.3f + 0.7f * u(random) : 0.05f + 0.25f * u(random);
            glm::vec3 size = scale * glm::vec3(0.6f + 0.8f * u(random), 0.6f + 0.8f * u(random),
                                               0.6f + 0.8f * u(random));
            glm::vec3 p = c + glm::vec3(-2.7f + u(random) * 5.4f, size.y * 0.5f + (k % 3) * 0.5f,
                                        -2.7f + u(random) * 5.4f);
            std::string picture = k % 7 == 0 ? R"(, "picture": "Digit7")" : "";
            out += Box(n++, p, u(random) * 360, size, static_cast<unsigned>(random()), picture);
        }
    }
    return out;
}

std::string RoomScene(Layout layout, bool interface, float fade) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-6, 6), y(-3, 3), z(4, 30), s(0.2f, 1.5f), turn(0, 360);
    const char* pictures[] = {"Key", "Ball", "SSD", "Digit3", "ColourRed", "ArrowUp"};
    std::string objects =
        layout == Layout::Lodge
            ? R"({"name": "Camera", "position": [0, 1.6, -2.7], "rotation": [10, 0, 0],
                                    "components": [{"class": "Camera", "isMain": true}]})" +
                  LodgeBoxes()
            : R"({"name": "Camera", "components": [{"class": "Camera", "isMain": true}]})";
    for (int i = 0; i < (layout == Layout::Cloud ? 1000 : 0); ++i) {
        std::string picture =
            i % 5 == 0 ? std::string(R"(, "picture": ")") + pictures[i % 6] + "\"" : "";
        // Drawn one by one, so the scatter is the same whatever order a compiler takes arguments.
        glm::vec3 p;
        p.x = x(random), p.y = y(random), p.z = z(random);
        float angle = turn(random);
        glm::vec3 size;
        size.x = s(random), size.y = s(random), size.z = s(random);
        objects += Box(i, p, angle, size, static_cast<unsigned>(random()), picture);
    }
    char buf[512];
    std::string slots;
    const char* items[] = {"Key", "Knife", "GasCan", "iPhone", "SSD", "Yen100", "Scoop", "Ball"};
    for (int i = 0; i < 8; ++i) {
        std::snprintf(
            buf, sizeof buf,
            R"(%s{"name": "Slot%d", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0],
                        "offset": [%d, 8], "size": [44, 44]}, {"class": "Image", "sprite": "Slot"},
                        {"class": "Clickable"}],
                        "children": [{"name": "Icon", "components": [{"class": "RectTransform", "stretch": true},
                        {"class": "Image", "sprite": "%s"}]}]})",
            i ? "," : "", i, 7 + i * 48, items[i]);
        slots += buf;
    }
    std::string ui = R"(, {"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "ItemBox", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [390, 60]},
                                           {"class": "Image", "color": "#3b2a1c"}], "children": [)" +
                     slots + R"(]},
        {"name": "Left", "components": [{"class": "RectTransform", "anchor": [0, 0.5], "pivot": [0, 0.5], "size": [56, 56]},
                                        {"class": "Image", "sprite": "TurnLeft"}, {"class": "Clickable"}]},
        {"name": "Right", "components": [{"class": "RectTransform", "anchor": [1, 0.5], "pivot": [1, 0.5], "size": [56, 56]},
                                         {"class": "Image", "sprite": "TurnRight"}, {"class": "Clickable"}]},
        {"name": "Menu", "components": [{"class": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "size": [56, 56]},
                                        {"class": "Image", "sprite": "MenuButton"}, {"class": "Clickable"}]},
        {"name": "Hint", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [56, 56]},
                                        {"class": "Image", "sprite": "HintButton"}, {"class": "Clickable"}]},
        {"name": "Message", "components": [{"class": "RectTransform", "anchor": [0.5, 0.5], "size": [320, 140]},
                                           {"class": "Image", "sprite": "Panel"}], "children": [
          {"name": "Text", "components": [{"class": "RectTransform", "stretch": true},
            {"class": "Text", "text": "The drawer is locked. Four digits, and a scratched note: the year the lodge was built.",
             "fontSize": 18}]}]},
        {"name": "Title", "components": [{"class": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "offset": [0, -70],
                                          "size": [300, 40]}, {"class": "Text", "text": "Lodge - Living room", "fontSize": 22,
                                          "color": "#ffffff"}]}]},
      {"name": "Fade", "components": [{"class": "Canvas", "sortOrder": 100}, {"class": "CanvasGroup", "alpha": )" +
                     std::to_string(fade) + R"(,
                                      "blocksTaps": false}],
       "children": [{"name": "Black", "components": [{"class": "RectTransform", "stretch": true},
                                                     {"class": "Image", "color": "#000000"}]}]})";
    return R"({"objects": [)" + objects + (interface ? ui : "") + "]}";
}

void RenderFrame(benchmark::State& state, Layout layout, bool interface, float fade = 0.0f) {
    EglOffscreen context;
    std::string error;
    if (!context.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    MemoryPreferenceStore prefs;
    if (!assets.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Services services;
    services.prefs = &prefs;
    services.assets = &assets;
    Engine engine(services);
    SceneLoader loader(assets);
    auto built = loader.LoadText(RoomScene(layout, interface, fade), "room.json", error);
    if (!built) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.StartScene(std::move(built));
    GlRenderer renderer(assets);
    if (!renderer.Ready(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    context.Resize({390, 844});
    renderer.Render(engine, {390, 844}, {390, 844});  // pictures and glyphs into the atlas
    glFinish();
    for (auto _ : state) {
        renderer.Render(engine, {390, 844}, {390, 844});
        glFinish();
    }
    state.counters["boxes"] = renderer.LastFrame().boxes;
    state.counters["quads"] = renderer.LastFrame().quads;
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    const char* vendor = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.SetLabel(vendor ? vendor : "");
}
void BM_RenderFrameLodge1000FullUi(benchmark::State& state) {
    RenderFrame(state, Layout::Lodge, true);
}
// The same in the middle of a scene change, the fade overlay half over the screen.
void BM_RenderFrameLodge1000FullUiMidFade(benchmark::State& state) {
    RenderFrame(state, Layout::Lodge, true, 0.5f);
}
void BM_RenderFrameCloud1000FullUi(benchmark::State& state) {
    RenderFrame(state, Layout::Cloud, true);
}
// The halves alone, to see where a frame's time goes.
void BM_RenderFrameCloud1000Only(benchmark::State& state) {
    RenderFrame(state, Layout::Cloud, false);
}
void BM_RenderFrameFullUiOnly(benchmark::State& state) {
    RenderFrame(state, Layout::None, true);
}
// Each case five times over, reported as mean, median and spread.
#define FRAME_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUiMidFade);
FRAME_BENCHMARK(BM_RenderFrameCloud1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameCloud1000Only);
FRAME_BENCHMARK(BM_RenderFrameFullUiOnly);

}  // namespace

BENCHMARK_MAIN();
