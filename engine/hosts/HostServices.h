#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/hosts/CommandLine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"

class HouseAdNetwork;
class SimulatedReviewService;

// What every host builds its engine from, made the same way for all of them: the assets (with
// any extra scene folders), the player's preference store, the log, the seed, the house
// advertising network (--ads), the review service and the address opener. The headless,
// window and web hosts differ only in what they plug in: the audio backend, the screen capture
// and how frames are driven.
class HostServices {
  public:
    using StoreOpener =
        std::function<std::unique_ptr<PreferenceStore>(const CommandLine&, const LogSink&)>;

    HostServices(CommandLine options, LogSink log);
    ~HostServices();

    // Reads the assets and opens the store; false with a message naming what is broken.
    bool Open(std::string& error);
    // Closes the store (a killed app's file is closed before the next app opens it again).
    void CloseStore() { prefs_.reset(); }

    // An engine on these services and the given audio (null: silent). Each engine is a fresh
    // app: its ad network and review service start anew.
    std::unique_ptr<Engine> MakeEngine(AudioBackend* audio);
    HouseAdNetwork& Ads() { return *ads_; }
    SimulatedReviewService& Review() { return *review_; }

    const CommandLine& Options() const { return options_; }
    AssetDatabase& Assets() { return *assets_; }
    PreferenceStore& Prefs() { return *prefs_; }
    const LogSink& Log() const { return log_; }

    // The store a fresh app opens: the file in the data folder, else memory with an error
    // line. Tests may replace it before Open.
    StoreOpener openStore;
    // Calendar time for the engines made from here; tests move it by hours.
    std::function<std::chrono::system_clock::time_point()> utcClock;
    // Moves the calendar time of this app and of the apps restarted from here (a script's
    // clock advance): only forward.
    void AdvanceClock(std::chrono::system_clock::duration by);
    // Where addresses go: into the log unless the host plugs in its own (the window's
    // xdg-open, the page's new tab) before MakeEngine. Tests may replace it too.
    std::unique_ptr<UrlOpener> urlOpener;
    static std::unique_ptr<PreferenceStore> OpenFileStore(const CommandLine& options,
                                                          const LogSink& log);

  private:
    // The language the game is drawn in: --lang, the player's stored choice, the system's, or
    // English (LanguageChoice).
    void ChooseLanguage();
    CommandLine options_;
    LogSink log_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<HouseAdNetwork> ads_;
    std::unique_ptr<SimulatedReviewService> review_;
    std::chrono::system_clock::duration clockAdvance_{};
};

// Log lines as every host prints them: "log: TEXT" or "error: TEXT", one a line.
LogSink StreamLog(std::ostream& out);
