/*
 * Loads the assets and one scene into an engine inside the test process, then steps it a frame at
 * a time with input set by the caller.
 */
#include "support/LiveScene.h"

#include <stdexcept>

LiveScene::LiveScene(const std::string& scenePath) : assets_(HEARTHSIDE_ASSETS_DIR) {
    std::string error;
    if (!assets_.Load(error)) throw std::runtime_error(error);
    Engine::Services services;
    services.prefs = &prefs_;
    services.assets = &assets_;
    services.log = [this](LogLevel level, std::string_view text) {
        log_.push_back((level == LogLevel::Error ? "error: " : "log: ") + std::string(text));
    };
    engine_ = std::make_unique<Engine>(services);
    if (!engine_->LoadScene(scenePath, error)) throw std::runtime_error(error);
    engine_->RunFrame(0.0);
}

// engine_ is declared last, so it is destroyed first, while the store, assets and log it was given
// still exist.
LiveScene::~LiveScene() = default;

void LiveScene::Frame(bool pointerHeld, float axisX, float axisY) {
    InputState& in = engine_->Input();
    in.pointerHeld = pointerHeld;
    in.axesMove = glm::vec2(axisX, axisY);
    engine_->RunFrame(1.0 / 60.0);
    in.pointerHeld = false;
}
