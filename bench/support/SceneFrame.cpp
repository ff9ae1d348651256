/*
 * Builds a scene on its own engine and renderer, draws one untimed frame, then times further
 * frames of the same picture. The constructor throws if the scene fails to load, the renderer is
 * not ready or there is no camera, so Time and Median only ever see a complete object. Repeated
 * Time calls add to one list, and Median covers them all.
 */
#include "bench/support/SceneFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/input/ViewCamera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {
const glm::ivec2 kPx{390, 844};
const glm::vec2 kDp{390.0f, 844.0f};
}  // namespace

SceneFrame::SceneFrame(const char* sceneName, AssetDatabase& assets, const std::string& text)
    : name(sceneName) {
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
    const Camera* camera = FindViewCamera(*engine);
    if (!camera) throw std::runtime_error(std::string(name) + " has no camera");
    // Time compares this matrix exactly, so even a tiny shift of the camera stops the measurement.
    cameraAt = camera->gameObject().transform().LocalToWorld();
    renderer->SetCompleteFrames(true);
    renderer->Render(*engine, kPx, kDp);
    renderer->SetCompleteFrames(false);
    // Waits for the full frame to finish on the GPU, or its leftover work would be charged to the
    // first timed frame.
    glFinish();
}

void SceneFrame::Time(int frames) {
    // Another engine made after this one is the current one that game code reaches; a call
    // meant for it would move this scene's camera instead.
    const Camera* camera = FindViewCamera(*engine);
    if (!camera || camera->gameObject().transform().LocalToWorld() != cameraAt)
        throw std::logic_error(std::string(name) + ": its camera was moved from outside");
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer->Render(*engine, kPx, kDp);
        glFinish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

// Sorts a copy, so the times keep their drawing order. Time must have recorded a frame first. With
// an even count this is the upper middle value: of four times, v[2].
double SceneFrame::Median() const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string FillFloorText() {
    // A wall of oak boards filling the view a metre ahead, lit by a lamp between it and the eye.
    return R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "Lamp", "position": [0, 0.5, 0.4], "components": [{"class": "Light", "type": "Point", "range": 6}]},
  {"name": "Quad", "position": [0, 0, 1], "components": [
    {"class": "MeshRenderer", "size": [4, 4, 0.01], "surface": "OakFloor"}]}]})";
}
