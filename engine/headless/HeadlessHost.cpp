#include "engine/headless/HeadlessHost.h"

#include <ostream>

#include "engine/MemoryPreferenceStore.h"

HeadlessHost::HeadlessHost(CommandLine options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
    if (options_.assetsDir.empty()) options_.assetsDir = HEARTHSIDE_ASSETS_DIR;
    // Until the app keeps its store on disk, a restart hands the committed values on in memory.
    openStore = [](const CommandLine&, const LogSink&) { return std::make_unique<MemoryPreferenceStore>(); };
}

HeadlessHost::~HeadlessHost() {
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
}

bool HeadlessHost::Restart(std::string& error) {
    std::string scenePath = engine_->ScenePath();
    auto* memory = dynamic_cast<MemoryPreferenceStore*>(prefs_.get());
    std::map<std::string, std::string> carried;
    const bool carryOver = memory != nullptr;
    if (memory) carried = memory->Values();

    // Killed: no commit, nothing of the old app survives but what its store wrote.
    engine_.reset();
    prefs_.reset();
    audio_ = std::make_unique<SilentAudio>();
    assets_ = std::make_unique<AssetDatabase>(options_.assetsDir);
    if (!assets_->Load(error)) return false;
    prefs_ = openStore(options_, MakeLog());
    if (auto* fresh = dynamic_cast<MemoryPreferenceStore*>(prefs_.get()); fresh && carryOver) {
        for (const auto& [k, v] : carried) fresh->Set(k, v);
        fresh->Commit();
    }
    CreateEngine();
    if (scenePath.empty()) return true;
    return engine_->LoadScene(scenePath, error);
}
