// The desktop game: a GLFW window with a GLES 3 context, the GL renderer, OpenAL sound, and the
// pointer and keys fed to the engine. RunWindow is the app's main loop on desktop.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/ads/AdViewerHooks.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/audio/FirstSoundAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/SmallTargetNotice.h"
#include "engine/hosts/desktop/GameWindow.h"
#include "engine/hosts/desktop/WindowHost.h"
#include "engine/hosts/desktop/WindowIcon.h"
#include "engine/hosts/desktop/WindowScale.h"
#include "engine/input/BackGesture.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/render/FramebufferRead.h"
#include "engine/render/GlDriverPin.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/services/SpawnUrlOpener.h"
#include "engine/store/CapturePath.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

struct WindowInput {
    PointerFeed feed;
    int backPresses = 0;  // Escape and the mouse's back button, not yet played
    Clock::time_point lastEvent = Clock::now();
};

// The window's sizes and scale as they stand: a window moved to another screen changes them.
WindowScale ScaleOf(GLFWwindow* window) {
    WindowScale scale;
    glfwGetWindowSize(window, &scale.window.x, &scale.window.y);
    glfwGetFramebufferSize(window, &scale.framebuffer.x, &scale.framebuffer.y);
    glfwGetWindowContentScale(window, &scale.contentScale, nullptr);
    return scale;
}

WindowInput& InputOf(GLFWwindow* window) {
    return *static_cast<WindowInput*>(glfwGetWindowUserPointer(window));
}

void OnCursor(GLFWwindow* window, double x, double y) {
    WindowInput& in = InputOf(window);
    in.feed.Move(ScaleOf(window).CursorDp(glm::vec2(static_cast<float>(x), static_cast<float>(y))));
    in.lastEvent = Clock::now();
}

void OnButton(GLFWwindow* window, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) InputOf(window).feed.Button(action == GLFW_PRESS);
    // The thumb button that browsers take for back.
    if (button == GLFW_MOUSE_BUTTON_4 && action == GLFW_PRESS) ++InputOf(window).backPresses;
    InputOf(window).lastEvent = Clock::now();
}

void OnKey(GLFWwindow* window, int key, int, int action, int) {
    if (key == GLFW_KEY_SPACE) InputOf(window).feed.SpaceKey(action != GLFW_RELEASE);
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) ++InputOf(window).backPresses;
    InputOf(window).lastEvent = Clock::now();
}

std::string DefaultScene(const AssetDatabase& assets) {
    if (std::filesystem::exists(assets.ScenePath("Title"))) return "Title";
    return "Demo";
}

// The game in its window: each frame reads the pointer, runs the engine and draws. A script
// plays it through the same table of commands as a headless run, frame by frame.
class WindowGame final : public ScriptHost {
  public:
    WindowGame(GLFWwindow* window, WindowInput& input, Engine& engine, GlRenderer& renderer,
               RecordingAudio& audio, const LogSink& log)
        : window_(window),
          input_(input),
          engine_(engine),
          renderer_(renderer),
          audio_(audio),
          log_(log) {}

    Engine& engine() override { return engine_; }
    glm::vec2 ScreenDp() const override { return ScaleOf(window_).ScreenDp(); }
    PointerFeed& Pointer() override { return input_.feed; }

    void RunFrame(double dt) override {
        if (left_) return;
        if (scripted_) {
            glfwPollEvents();
            if (glfwWindowShouldClose(window_)) throw ScriptError{"the window was closed"};
        }
        const glm::vec2 screenDp = ScreenDp();
        for (; input_.backPresses > 0; --input_.backPresses)
            if (BackGesture::Go(engine_, screenDp) == BackGesture::Outcome::Leaves) Leave();
        smallTargets_.Check(engine_, screenDp, std::cerr);
        RunFrameWithPointer(engine_, input_.feed, screenDp, dt);
        Draw();
        for (const auto& path : pendingCaptures) {
            std::string error;
            if (!WritePng(path, ReadFramebuffer(FramebufferSize()), error))
                log_(LogLevel::Error, "screen capture failed: " + error);
        }
        pendingCaptures.clear();
        glfwSwapBuffers(window_);
        ++framesDrawn;
        if (framesDrawn == 1 && std::getenv("HEARTHSIDE_REPORT_STARTUP"))
            std::cerr
                << "first frame after "
                << std::chrono::duration<double, std::milli>(Clock::now() - g_processStart).count()
                << " ms\n";
    }

    bool Restart(std::string& error) override {
        error = "restart runs headless only: a window's app is not killed and started again";
        return false;
    }

    // Draws the view as it stands into the back buffer and writes that.
    bool Capture(const std::string& file, std::string& error) override {
        Draw();
        return WritePng(file, ReadFramebuffer(FramebufferSize()), error);
    }

    std::vector<std::string> TakePlayedSounds() override { return audio_.TakePlayed(); }
    bool Ended() const override { return left_; }

    // The back gesture with nothing open: the player leaves the game, as a phone's back leaves
    // the app.
    void Leave() {
        left_ = true;
        glfwSetWindowShouldClose(window_, GLFW_TRUE);
    }

    void SetScripted() { scripted_ = true; }

    // The game's own captures (the screenshot key), written once their frame is drawn.
    std::vector<std::string> pendingCaptures;
    long long framesDrawn = 0;

  private:
    glm::ivec2 FramebufferSize() const {
        int w = 0, h = 0;
        glfwGetFramebufferSize(window_, &w, &h);
        return {w, h};
    }
    void Draw() { renderer_.Render(engine_, FramebufferSize(), ScreenDp()); }

    GLFWwindow* window_;
    WindowInput& input_;
    Engine& engine_;
    GlRenderer& renderer_;
    RecordingAudio& audio_;
    const LogSink& log_;
    SmallTargetNotice smallTargets_;
    bool scripted_ = false;
    bool left_ = false;
};
}  // namespace

int RunWindow(const CommandLine& options) {
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::cerr << "cannot read script " << options.script << '\n';
            return 2;
        }
    }

    if (!glfwInit()) {
        std::cerr << "hearthside: cannot open a window (is there a display?); try --headless\n";
        return 1;
    }
    GLFWwindow* window = OpenGameWindow(options.width, options.height);
    if (!window) {
        std::cerr << "hearthside: no OpenGL ES 3 or GL 3.3 context on this display\n";
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    KeepGlDriverLoaded();
    glfwSwapInterval(1);
    WindowInput input;
    glfwSetWindowUserPointer(window, &input);
    glfwSetCursorPosCallback(window, OnCursor);
    glfwSetMouseButtonCallback(window, OnButton);
    glfwSetKeyCallback(window, OnKey);

    int status = 0;
    {
        HostServices services(options, StreamLog(std::cout));
        std::string error;
        if (!services.Open(error)) {
            std::cerr << error << '\n';
            glfwDestroyWindow(window);
            glfwTerminate();
            return 1;
        }
        const LogSink& log = services.Log();
        AssetDatabase& assets = services.Assets();
        SetWindowIcon(window, assets, log);
        FirstSoundAudio speakers([&assets, &log] { return OpenDesktopAudio(assets, log); });
        RecordingAudio audio(speakers);
        services.urlOpener = std::make_unique<SpawnUrlOpener>(log);
        std::unique_ptr<Engine> running = services.MakeEngine(&audio);
        Engine& engine = *running;
        GlRenderer renderer(assets);
        WindowGame game(window, input, engine, renderer, audio, log);
        ConnectAdViewer(game);
        game.advanceClock = [&services](std::chrono::system_clock::duration by) {
            services.AdvanceClock(by);
        };
        game.leave = [&game] { game.Leave(); };

        engine.SetScreenCapture([&](const std::string& filePath, std::string& captureError) {
            std::string path = CapturePath(filePath, options.dataDir);
            if (path.empty()) {
                captureError = "no data folder for " + filePath;
                return false;
            }
            game.pendingCaptures.push_back(path);  // written once this frame is drawn
            return true;
        });

        if (!renderer.Ready(error)) {
            std::cerr << "hearthside: the renderer did not start: " << error << '\n';
            status = 1;
        }
        std::string scene = options.scene.empty() ? DefaultScene(assets) : options.scene;
        if (status == 0 && !engine.LoadScene(scene, error)) {
            std::cerr << error << '\n';
            status = 1;
        }

        if (status == 0 && script.is_open()) {
            game.SetScripted();
            ScriptRunner runner(game, std::cout, std::cerr);
            status = runner.Run(script, options.script);
        }
        // A script's window quits at the script's end, or plays on to --frames frames.
        const bool keepPlaying = !script.is_open() || options.frames >= 0;
        const bool fixedStep = script.is_open() || options.frames >= 0;
        Clock::time_point last = Clock::now();
        bool away = false;
        while (status == 0 && keepPlaying && !glfwWindowShouldClose(window)) {
            if (options.frames >= 0 && game.framesDrawn >= options.frames) break;
            if (glfwGetWindowAttrib(window, GLFW_ICONIFIED)) {
                // Minimised is the desktop's background: the app-open flow hears it.
                if (!away && game.appEvent) game.appEvent("background");
                away = true;
                engine.CommitPrefs();
                glfwWaitEvents();
                last = Clock::now();
                continue;
            }
            if (away && game.appEvent) game.appEvent("foreground");
            away = false;
            // A still screen (no input for a while, no routine running) is redrawn five times a
            // second instead of sixty, so an idle game leaves the processor alone.
            bool idle = !fixedStep && engine.RunningRoutines() == 0 &&
                        Clock::now() - input.lastEvent > std::chrono::seconds(2);
            if (idle) {
                glfwWaitEventsTimeout(0.2);
            } else {
                glfwPollEvents();
            }
            Clock::time_point now = Clock::now();
            double dt = fixedStep ? 1.0 / 60.0
                                  : std::clamp(std::chrono::duration<double>(now - last).count(),
                                               0.0, 0.25);
            last = now;
            game.RunFrame(dt);
            // Where the driver does not wait for the display, keep to about 60 frames a second
            // rather than spinning.
            auto budget = std::chrono::microseconds(16'000) - (Clock::now() - now);
            if (!fixedStep && budget > std::chrono::microseconds(1000))
                std::this_thread::sleep_for(budget);
        }
        if (!services.Prefs().CommitAtQuit() && status == 0) status = 3;
        if (std::getenv("HEARTHSIDE_REPORT_STARTUP")) {
            std::ifstream proc("/proc/self/status");
            for (std::string line; std::getline(proc, line);)
                if (line.rfind("VmHWM", 0) == 0 || line.rfind("Rss", 0) == 0)
                    std::cerr << line << '\n';
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
