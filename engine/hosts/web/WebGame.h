#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/FirstGestureAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/SmallTargetNotice.h"
#include "engine/hosts/web/WebBackGesture.h"
#include "engine/hosts/web/WebCanvas.h"
#include "engine/hosts/web/WebLanguagePacks.h"
#include "engine/hosts/web/WebPointerInput.h"
#include "engine/input/PointerFeed.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptHost.h"
#include "engine/store/LocalStoragePreferenceStore.h"

// The game in a browser page: the canvas's WebGL 2 context and the GL renderer, OpenAL sound
// from the first tap on, touch and mouse as one pointer, and the preference store in
// localStorage. Each animation frame reads the layout, runs one frame of the game and draws.
class WebGame final : public ScriptHost {
  public:
    explicit WebGame(CommandLine options);
    ~WebGame() override;

    // Opens the canvas, the assets and the store, and chooses the language (whose pack may then
    // be on its way); false with the reason (no WebGL 2, assets that do not read).
    bool Start(std::string& error);
    // Then starts the sound, the renderer and the input, and loads the first scene; false with
    // the reason (a scene the loader refuses).
    bool Begin(std::string& error);
    // One animation frame at the page's clock (ms).
    void AnimationFrame(double nowMs);
    // The page is hidden or left: what changed is committed now, the music and game time
    // stop, and the app goes to the background; shown again, they go on from where they were.
    void SetHidden(bool hidden);
    // Another tab of the game takes over (the page asks): what changed is saved, then this
    // tab stops for good, playing and saving nothing more.
    void HandOver();

    // The running game, for the page's callbacks and the test hook; null before Start.
    static WebGame* Running() { return running_; }
    bool SpeakersOpen() const { return audio_ && audio_->SpeakersOpen(); }

    Engine& engine() override { return *engine_; }
    glm::vec2 ScreenDp() const override { return canvas_.SizeDp(); }
    PointerFeed& Pointer() override { return pointer_; }
    void RunFrame(double dt) override;
    bool Restart(std::string& error) override;
    bool Capture(const std::string& file, std::string& error) override;
    std::vector<std::string> TakePlayedSounds() override { return recording_->TakePlayed(); }

  private:
    void Draw() { renderer_->Render(*engine_, canvas_.SizePx(), canvas_.SizeDp()); }
    // Stops for good (handed over, or another tab saved first) and tells the page.
    void Stop();
    void WriteCaptures();

    static WebGame* running_;
    HostServices services_;
    WebCanvas canvas_{"#canvas"};
    PointerFeed pointer_;
    SmallTargetNotice smallTargets_;
    std::unique_ptr<WebLanguagePacks> languagePacks_;
    std::unique_ptr<FirstGestureAudio> audio_;
    std::unique_ptr<RecordingAudio> recording_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<WebPointerInput> input_;
    bool hidden_ = false;
    bool stopped_ = false;
    LocalStoragePreferenceStore* store_ = nullptr;  // owned by services_
    std::vector<std::string> pendingCaptures_;      // the game's captures, written once drawn
    double lastFrameMs_ = -1.0;
    long long framesDrawn_ = 0;
};
