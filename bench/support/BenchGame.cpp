/*
 * Gives the benchmarks a running engine and two ways to put a scene in it: LoadFile has the engine
 * read a path, while LoadText builds the scene with SceneLoader and starts it only once that
 * succeeded.
 */
#include "bench/support/BenchGame.h"

#include <stdexcept>

#include "engine/scene/SceneLoader.h"

BenchGame::BenchGame() : assets_(HEARTHSIDE_ASSETS_DIR) {
    std::string error;
    if (!assets_.Load(error)) throw std::runtime_error(error);
    Engine::Services services;
    // The engine is handed pointers to members declared before engine_, so they are destroyed
    // after it.
    services.prefs = &prefs_;
    services.assets = &assets_;
    engine_ = std::make_unique<Engine>(services);
}

void BenchGame::LoadFile(const std::string& path) {
    std::string error;
    if (!engine_->LoadScene(path, error)) throw std::runtime_error(error);
}

void BenchGame::LoadText(const std::string& text, const std::string& name) {
    std::string error;
    auto built = SceneLoader(assets_).LoadText(text, name, error);
    if (!built) throw std::runtime_error(error);
    engine_->StartScene(std::move(built));
}
