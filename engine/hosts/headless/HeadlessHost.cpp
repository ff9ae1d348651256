/*
 * Runs an engine on the time steps its caller passes, with a pointer feed for input and the width
 * and height options as the screen. Start opens the services, then makes the audio and the engine;
 * Restart drops the engine, closes the store and goes through Start again. Scripted captures and
 * the engine's own both end in the capture hook.
 */
#include "engine/hosts/headless/HeadlessHost.h"

#include <iostream>

#include "engine/ads/AdViewerHooks.h"
#include "engine/input/Picking.h"
#include "engine/store/CapturePath.h"

HeadlessHost::HeadlessHost(CommandLine options, std::ostream& out)
    : services_(std::move(options), StreamLog(out)) {
    advanceClock = [this](std::chrono::system_clock::duration by) { services_.AdvanceClock(by); };
}

HeadlessHost::~HeadlessHost() {
    // The engine is still null if Start failed or was not called.
    if (engine_) engine_->CommitPrefs();
    engine_.reset();
}

bool HeadlessHost::Start(std::string& error) {
    if (!services_.Open(error)) return false;
    // Made before the engine, which is handed a raw pointer to it.
    audio_ = std::make_unique<SilentAudio>();
    CreateEngine();
    return true;
}

void HeadlessHost::CreateEngine() {
    engine_ = services_.MakeEngine(audio_.get());
    const auto& insets = options().insets;
    engine_->SetSafeArea(glm::vec4(insets[0], insets[1], insets[2], insets[3]));
    ConnectAdViewer(*this);
    // The game's own captures (the screenshot key) render offscreen like the capture command.
    engine_->SetScreenCapture([this](const std::string& filePath, std::string& error) {
        // Looked up at each call, so the hook can be set after Start.
        if (!capture) {
            error = "this build has no renderer";
            return false;
        }
        std::string path = CapturePath(filePath, options().dataDir);
        if (path.empty()) {
            error = "no data folder for " + filePath;
            return false;
        }
        return capture(*engine_, path, options().width, options().height, error);
    });
}

glm::vec2 HeadlessHost::ScreenDp() const {
    return {static_cast<float>(options().width), static_cast<float>(options().height)};
}

void HeadlessHost::RunFrame(double dt) {
    smallTargets_.Check(*engine_, ScreenDp(), std::cerr);
    RunFrameWithPointer(*engine_, pointer_, ScreenDp(), dt);
}

bool HeadlessHost::Capture(const std::string& file, std::string& error) {
    if (!capture) {
        error = "this build has no renderer";
        return false;
    }
    return capture(*engine_, file, options().width, options().height, error);
}

std::vector<std::string> HeadlessHost::TakePlayedSounds() {
    std::vector<std::string> out;
    for (const auto& p : audio_->TakePlayed()) out.push_back(p.objectPath + ":" + p.cue);
    return out;
}

bool HeadlessHost::Restart(std::string& error) {
    // Copied out first, as the path goes with the engine.
    std::string scenePath = engine_->ScenePath();
    pointer_ = PointerFeed();
    // Killed: no commit, nothing of the old app survives but what its store wrote to disk.
    engine_.reset();
    services_.CloseStore();  // closed before the fresh app opens the file again
    // If opening the services fails, engine_ stays null and engine() must not be called.
    if (!Start(error)) return false;
    // No scene was current, so there is none to load again.
    if (scenePath.empty()) return true;
    return engine_->LoadScene(scenePath, error);
}
