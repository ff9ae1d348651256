#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/MemoryPreferenceStore.h"

// The game's engine on the shipped assets and a memory store, for the benchmarks that time its
// frames. Failures throw: a benchmark of a scene that did not load measures nothing.
class BenchGame {
  public:
    BenchGame();

    void LoadFile(const std::string& path);
    void LoadText(const std::string& text, const std::string& name);

    Engine& engine() { return *engine_; }

  private:
    MemoryPreferenceStore prefs_;
    AssetDatabase assets_;
    std::unique_ptr<Engine> engine_;
};
