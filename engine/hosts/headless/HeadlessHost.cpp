#include "engine/hosts/headless/HeadlessHost.h"

#include <ostream>

#include "engine/store/CapturePath.h"

HeadlessHost::HeadlessHost(CommandLine options, std::ostream& out)
    : services_(std::move(options), StreamLog(out)) {}

HeadlessHost::~HeadlessHost() {
    if (engine_) engine_->CommitPrefs();
    engine_.reset();
}

bool HeadlessHost::Start(std::string& error) {
    if (!services_.Open(error)) return false;
    audio_ = std::make_unique<SilentAudio>();
    CreateEngine();
    return true;
}

void HeadlessHost::CreateEngine() {
    engine_ = services_.MakeEngine(audio_.get());
    // The game's own captures (the screenshot key) render offscreen like the capture command.
    engine_->SetScreenCapture([this](const std::string& filePath, std::string& error) {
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

bool HeadlessHost::Restart(std::string& error) {
    std::string scenePath = engine_->ScenePath();
    // Killed: no commit, nothing of the old app survives but what its store wrote to disk.
    engine_.reset();
    services_.CloseStore();  // closed before the fresh app opens the file again
    if (!Start(error)) return false;
    if (scenePath.empty()) return true;
    return engine_->LoadScene(scenePath, error);
}
