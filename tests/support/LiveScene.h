#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetDatabase.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"

// A running engine inside the test process with one scene loaded from a file, for checks
// that need the objects themselves (transforms, records) rather than printed lines.
class LiveScene {
  public:
    explicit LiveScene(const std::string& scenePath);
    ~LiveScene();

    Engine& engine() { return *engine_; }
    MemoryPreferenceStore& prefs() { return prefs_; }
    const std::vector<std::string>& log() const { return log_; }

    // One frame of 1/60 s with this pointer state and axis movement.
    void Frame(bool pointerHeld = false, float axisX = 0.0f, float axisY = 0.0f);

  private:
    MemoryPreferenceStore prefs_;
    AssetDatabase assets_;
    std::vector<std::string> log_;
    std::unique_ptr<Engine> engine_;
};
