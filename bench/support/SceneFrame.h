#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"

class AssetDatabase;

// A scene on its own engine and renderer, drawing at 390x844 into the current GL context, with
// the times of the frames it drew: one frame drawn in full (every picture, glyph and surface)
// before any is timed, each timed frame to glFinish. Its camera stays where the scene put it:
// a frame timed from anywhere else would time another picture, so Time refuses it.
struct SceneFrame {
    SceneFrame(const char* name, AssetDatabase& assets, const std::string& text);
    void Time(int frames);
    double Median() const;

    const char* name;
    MemoryPreferenceStore prefs;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<double> ms;
    glm::mat4 cameraAt{1.0f};
};

// The floor of what the driver draws: one textured quad over the whole screen with the
// world's own program (a surface's pattern under a point light, as the lodge's rooms are
// drawn), nothing else.
std::string FillFloorText();
