#pragma once

// A scene drawn offscreen in the test's own process, and ways to read what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/mat4x4.hpp>
#include <memory>
#include <sstream>
#include <string>

#include "engine/input/ViewCamera.h"
#include "engine/render/OffscreenCapture.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// WCAG's relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double Luminance(Rgb c) {
    auto linear = [](int v) {
        double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double ContrastRatio(Rgb a, Rgb b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << "cannot read " << path;
    return s.str();
}

class CaptureProbe : public ::testing::Test {
  protected:
    void SetUp() override { UseAssets(HEARTHSIDE_ASSETS_DIR); }
    void TearDown() override {
        if (!ownAssets_.empty()) std::filesystem::remove_all(ownAssets_);
    }

    // Draws from an assets folder of the test's own whose pictures.json holds these surfaces,
    // so that what a case measures does not move when the shipped art is redrawn.
    void UseSurfaces(const std::string& surfacesJson) {
        ownAssets_ = MakeTempDir();
        std::ofstream(ownAssets_ + "/pictures.json")
            << R"({"pictures": {}, "surfaces": )" << surfacesJson << "}";
        UseAssets(ownAssets_);
    }

    void Load(const std::string& scene) { fixture_->Load(scene); }

    void Render(int w, int h) {
        w_ = w, h_ = h;
        std::string error;
        ASSERT_TRUE(capture_.Render(fixture_->engine(), *assets_, w, h, frame_, error)) << error;
    }

    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, frame_.width - 1);
        y = std::clamp(y, 0, frame_.height - 1);
        const std::uint8_t* p = frame_.At(x, y);
        return {p[0], p[1], p[2]};
    }
    Rgb At(glm::vec2 p) const {
        return At(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }

    // Where a world point lands in the last frame's pixels (one pixel per dp).
    glm::vec2 Project(glm::vec3 world) {
        Camera* camera = FindViewCamera(fixture_->engine());
        EXPECT_NE(camera, nullptr);
        glm::vec2 p(-1.0f);
        if (camera) {
            EXPECT_TRUE(ViewProjection::Of(*camera, fixture_->engine(), glm::vec2(w_, h_)).Project(world, p));
        }
        return p;
    }
    glm::vec3 WorldPoint(const std::string& path, glm::vec3 local) {
        return glm::vec3(fixture_->Object(path).transform().LocalToWorld() *
                         glm::vec4(local, 1.0f));
    }

    static bool Reddish(Rgb c) { return c.r > 90 && c.g < 50 && c.b < 50; }

    void UseAssets(const std::string& dir) {
        fixture_ = std::make_unique<EngineFixture>(0, nullptr, dir);
        assets_ = std::make_unique<AssetDatabase>(dir);
        std::string error;
        ASSERT_TRUE(assets_->Load(error)) << error;
    }

    std::unique_ptr<EngineFixture> fixture_;
    std::unique_ptr<AssetDatabase> assets_;
    std::string ownAssets_;
    OffscreenCapture capture_;
    Bitmap frame_;
    int w_ = 0, h_ = 0;
};
