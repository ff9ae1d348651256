/*
 * Builds an Engine on an asset database, a silent audio backend and a preference store, and owns
 * all four. Start makes the services first because CreateEngine hands the engine raw pointers to
 * them, and it stops before an engine exists if the assets do not load. Restart drops the engine
 * and the store, then goes through Start again, so a fresh app differs from the first only in what
 * the store kept.
 */
#include "engine/headless/HeadlessHost.h"

#include <ostream>

#include "engine/CapturePath.h"
#include "engine/DataFolder.h"
#include "engine/FilePreferenceStore.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/PosixFileLayer.h"

HeadlessHost::HeadlessHost(CommandLine options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
    if (options_.assetsDir.empty()) options_.assetsDir = HEARTHSIDE_ASSETS_DIR;
    openStore = [](const CommandLine& options,
                   const LogSink& log) -> std::unique_ptr<PreferenceStore> {
        std::string folder = ResolveDataFolder(options.dataDir);
        // Having no folder does not fail Start: the run goes on with a store in memory, after one
        // error line.
        if (folder.empty()) {
            log(LogLevel::Error,
                "preferences: no data folder can be found or made (" +
                    (options.dataDir.empty() ? std::string("see --data") : options.dataDir) +
                    "); nothing will be saved");
            return std::make_unique<MemoryPreferenceStore>();
        }
        return std::make_unique<FilePreferenceStore>(folder, std::make_shared<PosixFileLayer>(),
                                                     log);
    };
}

HeadlessHost::~HeadlessHost() {
    // Null when Start was not called or failed on the assets, also within Restart.
    if (engine_) engine_->CommitPrefs();
    engine_.reset();
}

LogSink HeadlessHost::MakeLog() {
    return [this](LogLevel level, std::string_view text) {
        out_ << (level == LogLevel::Error ? "error: " : "log: ") << text << '\n';
    };
}

bool HeadlessHost::Start(std::string& error) {
    assets_ = std::make_unique<AssetDatabase>(options_.assetsDir);
    if (!assets_->Load(error)) return false;
    audio_ = std::make_unique<SilentAudio>();
    prefs_ = openStore(options_, MakeLog());
    CreateEngine();
    return true;
}

void HeadlessHost::CreateEngine() {
    Engine::Services services;
    services.prefs = prefs_.get();
    services.audio = audio_.get();
    services.assets = assets_.get();
    services.log = MakeLog();
    services.seed = options_.seed;
    engine_ = std::make_unique<Engine>(services);
    // The game's own captures (the screenshot key) render offscreen like the capture command.
    engine_->SetScreenCapture([this](const std::string& filePath, std::string& error) {
        // Looked up at each call, so the hook may be set after Start.
        if (!capture) {
            error = "this build has no renderer";
            return false;
        }
        std::string path = CapturePath(filePath, options_.dataDir);
        if (path.empty()) {
            error = "no data folder for " + filePath;
            return false;
        }
        return capture(*engine_, path, options_.width, options_.height, error);
    });
}

bool HeadlessHost::Restart(std::string& error) {
    // Copied now, because the engine it is read from is gone by the time the scene is loaded.
    std::string scenePath = engine_->ScenePath();
    // Killed: no commit, nothing of the old app survives but what its store wrote to disk.
    engine_.reset();
    prefs_.reset();  // closed before the fresh app opens the file again
    // On failure engine_ stays null, so engine() must not be used after a false return.
    if (!Start(error)) return false;
    if (scenePath.empty()) return true;
    return engine_->LoadScene(scenePath, error);
}
