/*
 * Wires a real engine to the real asset folder, an in-memory preference store and a log list, then
 * lets a test feed it scene text and step frames by hand. Scene text goes through Build, which
 * Load starts in the engine and LoadError merely tries.
 */
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.h"

EngineFixture::EngineFixture(std::uint32_t seed, AudioBackend* audio) {
    assets_ = std::make_unique<AssetDatabase>(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    // A failed load marks the test as failed, yet construction goes on.
    if (!assets_->Load(error)) ADD_FAILURE() << error;
    Engine::Services services;
    services.prefs = &prefs;
    services.assets = assets_.get();
    services.seed = seed;
    services.audio = audio;
    services.log = [this](LogLevel level, std::string_view text) {
        log.push_back((level == LogLevel::Error ? "error: " : "log: ") + std::string(text));
    };
    engine_ = std::make_unique<Engine>(services);
}

EngineFixture::~EngineFixture() {
    // The engine was given pointers to the assets, the store and this object's log, so it goes
    // first.
    engine_.reset();
}

std::unique_ptr<BuiltScene> EngineFixture::Build(const std::string& sceneText, std::string& error) {
    return SceneLoader(*assets_).LoadText(sceneText, "test.json", error);
}

void EngineFixture::Load(const std::string& sceneText) {
    std::string error;
    auto built = Build(sceneText, error);
    // Leaves Load alone, not the calling test, which carries on without the new scene.
    ASSERT_TRUE(built) << error;
    engine_->StartScene(std::move(built));
}

std::string EngineFixture::LoadError(const std::string& sceneText) {
    std::string error;
    return Build(sceneText, error) ? "" : error;
}

void EngineFixture::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) engine_->RunFrame(dt);
}

GameObject& EngineFixture::Object(const std::string& path) {
    GameObject* o = engine_->FindObject(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}
