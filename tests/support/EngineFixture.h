#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetDatabase.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"

// An engine in the test's own process, with a memory store and the log kept in a list.
// audio: the test's own sound backend, or null for the engine's silent one.
class EngineFixture {
  public:
    explicit EngineFixture(std::uint32_t seed = 0, AudioBackend* audio = nullptr);
    ~EngineFixture();

    // Loads scene text as a file would be; fails the test with the loader's message on error.
    void Load(const std::string& sceneText);
    // The loader's message for broken scene text, or "" when it loads.
    std::string LoadError(const std::string& sceneText);
    void Frames(int count, double dt = 1.0 / 60.0);

    Engine& engine() { return *engine_; }
    GameObject& Object(const std::string& path);
    std::vector<std::string> log;
    MemoryPreferenceStore prefs;

  private:
    std::unique_ptr<BuiltScene> Build(const std::string& sceneText, std::string& error);

    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<Engine> engine_;
};
