#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/audio/SilentAudio.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/SmallTargetNotice.h"
#include "engine/input/PointerFeed.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptHost.h"

// Runs the game with no window and no sound, for scripts and tests. Game time is simulated,
// so a script that waits 8 s takes milliseconds.
class HeadlessHost : public ScriptHost {
  public:
    explicit HeadlessHost(CommandLine options, std::ostream& out);
    ~HeadlessHost();

    // Reads the assets and opens the preference store; false with a message on failure.
    bool Start(std::string& error);

    Engine& engine() override { return *engine_; }
    SilentAudio& audio() { return *audio_; }
    PreferenceStore& prefs() { return services_.Prefs(); }
    const CommandLine& options() const { return services_.Options(); }
    HostServices& services() { return services_; }

    // Quits as the app does: commits what is left and waits for the disk. False when the last
    // commit could not be written, which the store has said in one error line.
    bool SaveAtQuit() { return services_.Prefs().CommitAtQuit(); }

    // What a script plays through: the screen is --size, frames run on simulated time.
    glm::vec2 ScreenDp() const override;
    PointerFeed& Pointer() override { return pointer_; }
    void RunFrame(double dt) override;
    // Ends the app as if killed after its last commit and starts a fresh one from disk,
    // loading the scene that was current.
    bool Restart(std::string& error) override;
    bool Capture(const std::string& file, std::string& error) override;
    std::vector<std::string> TakePlayedSounds() override;

    // Renders the current view to a PNG; unset until a renderer is linked in.
    std::function<bool(Engine&, const std::string& file, int width, int height, std::string& error)>
        capture;

  private:
    void CreateEngine();

    HostServices services_;
    std::unique_ptr<SilentAudio> audio_;
    std::unique_ptr<Engine> engine_;
    PointerFeed pointer_;
    SmallTargetNotice smallTargets_;
};
