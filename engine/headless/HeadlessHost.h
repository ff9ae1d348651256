#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/AssetDatabase.h"
#include "engine/CommandLine.h"
#include "engine/Engine.h"
#include "engine/SilentAudio.h"
#include "platform/PreferenceStore.h"

// Runs the game with no window and no sound, for scripts and tests. Game time is simulated,
// so a script that waits 8 s takes milliseconds.
class HeadlessHost {
  public:
    explicit HeadlessHost(CommandLine options, std::ostream& out);
    ~HeadlessHost();

    // Reads the assets and opens the preference store; false with a message on failure.
    bool Start(std::string& error);

    Engine& engine() { return *engine_; }
    SilentAudio& audio() { return *audio_; }
    PreferenceStore& prefs() { return *prefs_; }
    const CommandLine& options() const { return options_; }

    // Ends the app as if killed after its last commit and starts a fresh one from disk,
    // loading the scene that was current.
    bool Restart(std::string& error);

    // Renders the current view to a PNG; unset until a renderer is linked in.
    std::function<bool(Engine&, const std::string& file, int width, int height, std::string& error)>
        capture;

    // The viewer's answer to the advertisement on screen ("watch" or "close") and the app's
    // lifecycle ("background", "foreground"); unset until the ad network is linked in.
    std::function<void(const std::string&)> adViewer;
    std::function<void(const std::string&)> appEvent;

    // The store a fresh app opens. Tests may replace it before Start.
    std::function<std::unique_ptr<PreferenceStore>(const CommandLine&, const LogSink&)> openStore;

  private:
    void CreateEngine();
    LogSink MakeLog();

    CommandLine options_;
    std::ostream& out_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<SilentAudio> audio_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Engine> engine_;
};
