#include "engine/hosts/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/ads/AdViewerHooks.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/hosts/web/BrowserStorageArea.h"
#include "engine/hosts/web/WebPage.h"
#include "engine/input/Picking.h"
#include "engine/lang/Language.h"
#include "engine/render/FramebufferRead.h"
#include "engine/render/PngFile.h"
#include "engine/store/LocalStoragePreferenceStore.h"

// clang-format off
// Hands a written capture to the player as a download: a page cannot write their files.
EM_JS(void, hs_offer_download, (const char* path, const char* name), {
    var bytes = FS.readFile(UTF8ToString(path));
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 1000);
});
// clang-format on

// clang-format off
// A store link opens in a new tab. The address is passed as data, never pasted into code.
EM_JS(void, hs_open_address, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

namespace {
class TabUrlOpener final : public UrlOpener {
  public:
    void Open(const std::string& url) override { hs_open_address(url.c_str()); }
};
}  // namespace

WebGame* WebGame::running_ = nullptr;

// The page calls it when another tab asks to play.
extern "C" EMSCRIPTEN_KEEPALIVE void hearthside_hand_over() {
    if (WebGame* game = WebGame::Running()) game->HandOver();
}

namespace {
// Demo is the fallback when Title has no scene file; whether Demo exists is left for LoadScene to
// find out.
std::string DefaultScene(const AssetDatabase& assets) {
    if (std::filesystem::exists(assets.ScenePath("Title"))) return "Title";
    return "Demo";
}
}  // namespace

WebGame::WebGame(CommandLine options) : services_(std::move(options), StreamLog(std::cout)) {
    services_.openStore = [this](const CommandLine&, const LogSink& log) {
        auto store = std::make_unique<LocalStoragePreferenceStore>(
            std::make_shared<BrowserStorageArea>(), log, [this] { Stop(); });
        store_ = store.get();
        return store;
    };
}

// Another tab plays now: this one keeps the screen as it was and neither plays nor saves.
void WebGame::Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (store_) store_->StopSaving();
    WebPage::SuspendSound(true);
    WebPage::PlayingElsewhere();
}

void WebGame::HandOver() {
    if (stopped_) return;
    if (engine_) engine_->CommitPrefs();  // what this tab did is saved before the other reads it
    Stop();
}

WebGame::~WebGame() {
    if (running_ == this) running_ = nullptr;
    Language::SetPacks(nullptr);
}

bool WebGame::Start(std::string& error) {
    if (!canvas_.Open(error)) return false;
    Language::OnSwitch(WebPage::LanguageChanged);
    languagePacks_ = std::make_unique<WebLanguagePacks>(services_.Options().assetsDir);
    Language::SetPacks(languagePacks_.get());
    return services_.Open(error);
}

bool WebGame::Begin(std::string& error) {
    const AssetDatabase& assets = services_.Assets();
    const LogSink& log = services_.Log();
    audio_ = std::make_unique<FirstGestureAudio>(
        [&assets, log] { return OpenDesktopAudio(assets, log); });
    recording_ = std::make_unique<RecordingAudio>(*audio_);
    services_.urlOpener = std::make_unique<TabUrlOpener>();
    engine_ = services_.MakeEngine(recording_.get());
    advanceClock = [this](std::chrono::system_clock::duration by) { services_.AdvanceClock(by); };
    renderer_ = std::make_unique<GlRenderer>(services_.Assets());
    if (!renderer_->Ready(error)) {
        error = "the renderer did not start: " + error;
        return false;
    }
    engine_->SetScreenCapture([this](const std::string& filePath, std::string&) {
        pendingCaptures_.push_back(filePath);  // written once this frame is drawn
        return true;
    });
    const CommandLine& options = services_.Options();
    if (!engine_->LoadScene(options.scene.empty() ? DefaultScene(assets) : options.scene, error))
        return false;
    input_ = std::make_unique<WebPointerInput>(canvas_.Selector(), pointer_,
                                               [this] { audio_->OnGesture(); });
    ConnectAdViewer(*this);
    WebPage::OnVisibility(
        [](void* game, bool hidden) { static_cast<WebGame*>(game)->SetHidden(hidden); }, this);
    running_ = this;
    return true;
}

void WebGame::AnimationFrame(double nowMs) {
    // Hidden, the game stands still even where the browser still sends frames.
    if (hidden_ || stopped_) return;
    // Coming back is one step, not a leap.
    const double dt =
        lastFrameMs_ < 0.0 ? 0.0 : std::clamp((nowMs - lastFrameMs_) / 1000.0, 0.0, 0.25);
    lastFrameMs_ = nowMs;
    RunFrame(dt);
}

void WebGame::RunFrame(double dt) {
    canvas_.FollowLayout();
    engine_->SetSafeArea(WebPage::SafeArea());
    WebBackGesture::Frame(*engine_, canvas_.SizeDp());
    smallTargets_.Check(*engine_, canvas_.SizeDp(), std::cerr);
    RunFrameWithPointer(*engine_, pointer_, canvas_.SizeDp(), dt);
    Draw();
    WriteCaptures();
    if (++framesDrawn_ == 1) WebPage::FirstFrameDrawn();
}

void WebGame::SetHidden(bool hidden) {
    if (!engine_ || stopped_) return;
    if (hidden) engine_->CommitPrefs();
    if (hidden == hidden_) return;
    hidden_ = hidden;
    WebPage::SuspendSound(hidden);
    lastFrameMs_ = -1.0;  // the time away is not played
    if (appEvent) appEvent(hidden ? "background" : "foreground");
}

bool WebGame::Restart(std::string& error) {
    error = "restart runs headless only: a page's game is not killed and started again";
    return false;
}

bool WebGame::Capture(const std::string& file, std::string& error) {
    // Draws afresh because, between frames, the drawing buffer may no longer hold the last
    // picture.
    Draw();
    return WritePng(file, ReadFramebuffer(canvas_.SizePx()), error);
}

void WebGame::WriteCaptures() {
    for (const auto& name : pendingCaptures_) {
        // Folders are dropped: shots/a.png is written to /tmp/a.png in Emscripten's file system
        // and offered as a.png.
        const std::string leaf = std::filesystem::path(name).filename().string();
        const std::string path = "/tmp/" + leaf;
        std::string error;
        if (WritePng(path, ReadFramebuffer(canvas_.SizePx()), error)) {
            hs_offer_download(path.c_str(), leaf.c_str());
        } else {
            services_.Log()(LogLevel::Error, "screen capture failed: " + error);
        }
    }
    // Failed captures are cleared too, so each is logged once and not tried again next frame.
    pendingCaptures_.clear();
}
