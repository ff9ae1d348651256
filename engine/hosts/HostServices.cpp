/*
 * Builds what an engine runs on and keeps ownership of it. The constructor settles the options and
 * the default hooks; Open then loads the assets, opens the store and picks the language, and
 * MakeEngine lends the results to a new engine as raw pointers. So Open must succeed before
 * MakeEngine is called, and this object must outlive the engines it makes.
 */
#include "engine/hosts/HostServices.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <ostream>

#include "engine/ads/HouseAdNetwork.h"
#include "engine/lang/Language.h"
#include "engine/lang/LanguageChoice.h"
#include "engine/script/OneLine.h"
#include "engine/services/LoggedUrlOpener.h"
#include "engine/services/SimulatedReviewService.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FilePreferenceStore.h"
#include "engine/store/PosixFileLayer.h"
#include "engine/store/UnsavedPreferenceStore.h"
#include "platform/ScriptLanguage.h"

HostServices::HostServices(CommandLine options, LogSink log)
    : openStore(&HostServices::OpenFileStore), options_(std::move(options)), log_(std::move(log)) {
    if (options_.assetsDir.empty()) options_.assetsDir = HEARTHSIDE_ASSETS_DIR;
    // Under a file-size limit (ulimit -f) a write past it would kill the game with no word;
    // ignored, the write fails with EFBIG and the store reports it as the failed commit it is.
    std::signal(SIGXFSZ, SIG_IGN);
    // Headless, an address goes into the log; a window or a page plugs in its own opener.
    urlOpener = std::make_unique<LoggedUrlOpener>();
}

HostServices::~HostServices() = default;

bool HostServices::Open(std::string& error) {
    // Two registrations under one name would leave a script meaning one of them by chance.
    if (!ScriptLanguage::Conflicts().empty()) {
        error.clear();
        // Conflicts are joined by line breaks with none at the end, so the caller can print the
        // message as it stands.
        for (const auto& conflict : ScriptLanguage::Conflicts())
            error += (error.empty() ? "" : "\n") + std::string("hearthside: ") + conflict;
        return false;
    }
    assets_ = std::make_unique<AssetDatabase>(options_.assetsDir);
    for (const auto& folder : options_.sceneFolders) assets_->AddSceneFolder(folder);
    for (const auto& folder : options_.firstSceneFolders) assets_->AddSceneFolderFirst(folder);
    if (!assets_->Load(error)) return false;
    // The store comes before the language, because ChooseLanguage reads the player's stored choice
    // through prefs_.
    prefs_ = openStore(options_, log_);
    ChooseLanguage();
    return true;
}

void HostServices::ChooseLanguage() {
    Language::SetAssetsFolder(options_.assetsDir);
    LanguageChoice choice;
    choice.asked = options_.lang;
    choice.stored = prefs_->Get(kLanguagePreference).value_or("");
    // A list set in the options replaces the environment even when it is empty; only an unset one
    // makes getenv run.
    choice.system = options_.systemLanguages
                        ? *options_.systemLanguages
                        : LanguageChoice::SystemLanguages(
                              [](const char* name) -> const char* { return std::getenv(name); });
    std::vector<std::string> warnings;
    const std::string code = choice.Choose(Language::Shipped(options_.assetsDir), warnings);
    for (const auto& warning : warnings) std::cerr << "warning: " << warning << '\n';
    // The callback holds its own copy of the log sink, so it does not depend on this object if it
    // is called later. A failed switch is reported but does not make Open fail.
    Language::Switch(code, [log = log_](const Language::Switched& result) {
        if (result.ok) return;
        if (result.warning)
            std::cerr << "warning: " << result.why << '\n';
        else
            log(LogLevel::Error, result.why);
    });
}

std::unique_ptr<Engine> HostServices::MakeEngine(AudioBackend* audio) {
    Engine::Services services;
    services.prefs = prefs_.get();
    services.audio = audio;
    services.assets = assets_.get();
    services.log = log_;
    services.seed = options_.seed;
    // Replacing these destroys the previous engine's ad network and review service, so that engine
    // must be finished with them by now.
    ads_ = std::make_unique<HouseAdNetwork>(HouseAdNetwork::ParseFill(options_.ads));
    review_ = std::make_unique<SimulatedReviewService>(options_.review == "fail");
    services.ads = ads_.get();
    services.review = review_.get();
    services.urls = urlOpener.get();
    // Read at each call, so that a test's clock and a script's advance both count.
    services.utcNow = [this] {
        // The advance is kept here and not in the engine, so a restarted app keeps it: at 10:00
        // with two hours advanced, its engine reads 12:00.
        return (utcClock ? utcClock() : std::chrono::system_clock::now()) + clockAdvance_;
    };
    return std::make_unique<Engine>(services);
}

std::unique_ptr<PreferenceStore> HostServices::OpenFileStore(const CommandLine& options,
                                                             const LogSink& log) {
    std::string folder = ResolveDataFolder(options.dataDir);
    if (folder.empty()) {
        log(LogLevel::Error,
            "preferences: no data folder can be found or made (" +
                (options.dataDir.empty() ? std::string("see --data") : options.dataDir) +
                "); nothing will be saved");
        // Returning a store instead of null lets ChooseLanguage and Prefs() dereference prefs_
        // without a check.
        return std::make_unique<UnsavedPreferenceStore>();
    }
    return std::make_unique<FilePreferenceStore>(
        folder, std::make_shared<PosixFileLayer>(), log,
        [](std::string_view text) { std::cerr << "notice: " << text << '\n'; });
}

void HostServices::AdvanceClock(std::chrono::system_clock::duration by) {
    // Advances add up: one hour, then thirty minutes, leave 90 minutes.
    clockAdvance_ += by;
}

LogSink StreamLog(std::ostream& out) {
    // The sink keeps a reference to the stream, so the stream must outlive the sink and its
    // copies.
    return [&out](LogLevel level, std::string_view text) {
        out << (level == LogLevel::Error ? "error: " : "log: ") << OneLine(text) << '\n';
    };
}
