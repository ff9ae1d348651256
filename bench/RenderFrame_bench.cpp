// One rendered frame at 390x844 through EGL offscreen, to glFinish, with a full interface (item
// box of icons, buttons, labels, a message panel and the fade overlay, clear as in play or half
// over the screen during a scene change) over 1,000 boxes.
//   Lodge: ten furnished rooms of 100 boxes each (floor, walls, furniture and small parts),
//          seen from a viewpoint in one of them, as the game's world is laid out. Goal: median
//          <= 8 ms on Mesa's software GL (llvmpipe).
//   LodgePatterned: the same rooms dressed as the lodge is: patterned floors, walls and
//          furniture, a lamp's point light in each room and contact shades under furniture.
//   Cloud: all 1,000 boxes scattered in front of the camera, a stress case with heavy overdraw.
//   Showroom: the reference room corner of assets/scenes/Showroom.json. Goal as Lodge.
// And the cost of the surfaces and pictures a game draws when it starts: all of them at once
// (CPU only), and the first frames of the showroom on a fresh renderer, where new surfaces are
// sketched at once and painted in full over the next frames.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "engine/render/EglOffscreen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/SurfaceLayers.h"
#include "engine/render/SurfacePainter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

enum class Layout { None, Lodge, LodgePatterned, Cloud, Showroom };

// extra: more settings of the renderer; more: more components.
std::string Box(int i, glm::vec3 p, float turn, glm::vec3 size, unsigned colour,
                const std::string& extra, const std::string& more = "") {
    char buf[768];
    std::snprintf(buf, sizeof buf,
                  R"(, {"name": "Box%d", "position": [%.2f, %.2f, %.2f], "rotation": [0, %.0f, 0],
                  "components": [{"class": "MeshRenderer", "size": [%.2f, %.2f, %.2f], "color": "#%06x"%s},
                                 {"class": "BoxCollider"}%s]})",
                  i, p.x, p.y, p.z, turn, size.x, size.y, size.z, colour & 0xffffff, extra.c_str(),
                  more.c_str());
    return buf;
}

std::string LodgeBoxes(bool patterned) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> u(0, 1);
    std::string out;
    int n = 0;
    for (int room = 0; room < 10; ++room) {
        glm::vec3 c((room % 5) * 6.5f, 0, (room / 5) * 6.5f);
        auto dressed = [&](const char* surface) {
            return patterned ? std::string(R"(, "surface": ")") + surface + "\"" : std::string();
        };
        out += Box(n++, c + glm::vec3(0, -0.1f, 0), 0, {6, 0.2f, 6}, 0x6b4f3a, dressed("OakFloor"));
        out += Box(n++, c + glm::vec3(0, 1.5f, 3), 0, {6, 3, 0.2f}, 0xd8c8a8, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(0, 1.5f, -3), 0, {6, 3, 0.2f}, 0xd8c8a8, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(-3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, dressed("LogWall"));
        if (patterned) {
            char light[256];
            std::snprintf(light, sizeof light,
                          R"(, {"name": "Lamp%d", "position": [%.2f, 2.2, %.2f], "components": [
                              {"class": "Light", "type": "Point", "range": 7, "ambient": "#504030"}]})",
                          room, c.x, c.z);
            out += light;
        }
        // Furniture and its parts: two in five pieces are furniture-sized, the rest the small
        // parts puzzles are made of (buttons, dials, handles, items), over the whole floor.
        const char* furniture[] = {"WalnutBoard", "SofaFabric", "PineBoards"};
        for (int k = 0; k < 95; ++k) {
            float scale = k % 5 < 2 ? 0.3f + 0.7f * u(random) : 0.05f + 0.25f * u(random);
            glm::vec3 size = scale * glm::vec3(0.6f + 0.8f * u(random), 0.6f + 0.8f * u(random),
                                               0.6f + 0.8f * u(random));
            glm::vec3 p = c + glm::vec3(-2.7f + u(random) * 5.4f, size.y * 0.5f + (k % 3) * 0.5f,
                                        -2.7f + u(random) * 5.4f);
            std::string extra = k % 7 == 0 ? R"(, "picture": "Digit7")" : "";
            std::string more;
            if (patterned && k % 5 < 2) {
                extra += dressed(furniture[k % 3]);
                more = R"(, {"class": "ContactShade"})";
            }
            out += Box(n++, p, u(random) * 360, size, static_cast<unsigned>(random()), extra, more);
        }
    }
    return out;
}

std::string RoomScene(Layout layout, bool interface, float fade) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-6, 6), y(-3, 3), z(4, 30), s(0.2f, 1.5f), turn(0, 360);
    const char* pictures[] = {"Key", "Ball", "SSD", "Digit3", "ColourRed", "ArrowUp"};
    const bool lodge = layout == Layout::Lodge || layout == Layout::LodgePatterned;
    std::string objects =
        lodge ? R"({"name": "Camera", "position": [0, 1.6, -2.7], "rotation": [10, 0, 0],
                                    "components": [{"class": "Camera", "isMain": true}]})" +
                    LodgeBoxes(layout == Layout::LodgePatterned)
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

std::string ShowroomText() {
    std::ifstream in(HEARTHSIDE_ASSETS_DIR "/scenes/Showroom.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A context, the assets and an engine running one scene.
struct Stage {
    EglOffscreen context;
    AssetDatabase assets{HEARTHSIDE_ASSETS_DIR};
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;

    bool Open(const std::string& sceneText, std::string& error) {
        if (!context.Open(error) || !assets.Load(error)) return false;
        Engine::Services services;
        services.prefs = &prefs;
        services.assets = &assets;
        engine = std::make_unique<Engine>(services);
        SceneLoader loader(assets);
        auto built = loader.LoadText(sceneText, "room.json", error);
        if (!built) return false;
        engine->StartScene(std::move(built));
        context.Resize({390, 844});
        return true;
    }
};

void RenderFrame(benchmark::State& state, Layout layout, bool interface, float fade = 0.0f) {
    Stage stage;
    std::string error;
    std::string scene =
        layout == Layout::Showroom ? ShowroomText() : RoomScene(layout, interface, fade);
    if (!stage.Open(scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& engine = *stage.engine;
    GlRenderer renderer(stage.assets);
    if (!renderer.Ready(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Pictures, glyphs and surfaces drawn in full before the frames are timed.
    renderer.SetCompleteFrames(true);
    renderer.Render(engine, {390, 844}, {390, 844});
    renderer.SetCompleteFrames(false);
    glFinish();
    for (auto _ : state) {
        renderer.Render(engine, {390, 844}, {390, 844});
        glFinish();
    }
    state.counters["boxes"] = renderer.LastFrame().boxes;
    state.counters["shades"] = renderer.LastFrame().shades;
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
void BM_RenderFrameLodge1000Patterned(benchmark::State& state) {
    RenderFrame(state, Layout::LodgePatterned, true);
}
void BM_RenderFrameShowroom(benchmark::State& state) {
    RenderFrame(state, Layout::Showroom, true);
}

// Every surface painted in full and every picture drawn at the atlas's scale, on the CPU: what
// drawing everything at start would cost.
void BM_PaintEverySurfaceAndPicture(benchmark::State& state) {
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    if (!assets.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        for (const auto& name : assets.SurfaceNames()) {
            Bitmap b;
            SurfacePainter::Paint(*assets.SurfaceDescription(name), SurfaceLayers::kLayerPx, b,
                                  error);
            benchmark::DoNotOptimize(b.rgba.data());
        }
        for (const auto& name : assets.PictureNames()) {
            const nlohmann::ordered_json* d = assets.PictureDescription(name);
            glm::vec2 size = PictureRasteriser::SizeOf(*d);
            Bitmap b;
            PictureRasteriser::Rasterise(*d, std::min(2.0f, 512.0f / std::max(size.x, size.y)), b,
                                         error);
            benchmark::DoNotOptimize(b.rgba.data());
        }
    }
    state.counters["surfaces"] = static_cast<double>(assets.SurfaceNames().size());
    state.counters["pictures"] = static_cast<double>(assets.PictureNames().size());
}

// The showroom's first frames on a fresh renderer, as a window shows them: the first draws its
// pictures and sketches its surfaces; the next ones paint the surfaces in full a few
// milliseconds at a time. Counters: the first frame and the slowest of the next 30.
void BM_ShowroomFirstFrames(benchmark::State& state) {
    Stage stage;
    std::string error;
    if (!stage.Open(ShowroomText(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double first = 0, worstLater = 0;
    for (auto _ : state) {
        GlRenderer renderer(stage.assets);
        auto frame = [&] {
            auto start = std::chrono::steady_clock::now();
            renderer.Render(*stage.engine, {390, 844}, {390, 844});
            glFinish();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        first = frame();
        worstLater = 0;
        for (int i = 0; i < 30; ++i) worstLater = std::max(worstLater, frame());
    }
    state.counters["first_ms"] = first;
    state.counters["worst_later_ms"] = worstLater;
}
// Each case five times over, reported as mean, median and spread.
#define FRAME_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameLodge1000FullUiMidFade);
FRAME_BENCHMARK(BM_RenderFrameCloud1000FullUi);
FRAME_BENCHMARK(BM_RenderFrameCloud1000Only);
FRAME_BENCHMARK(BM_RenderFrameFullUiOnly);
FRAME_BENCHMARK(BM_RenderFrameLodge1000Patterned);
FRAME_BENCHMARK(BM_RenderFrameShowroom);
FRAME_BENCHMARK(BM_PaintEverySurfaceAndPicture);
BENCHMARK(BM_ShowroomFirstFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
