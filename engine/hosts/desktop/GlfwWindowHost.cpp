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
#include <optional>
#include <thread>

#include "engine/ads/AdViewerHooks.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/audio/FirstSoundAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/SmallTargetNotice.h"
#include "engine/hosts/WindowPlacement.h"
#include "engine/hosts/desktop/GameWindow.h"
#include "engine/hosts/desktop/WindowFrame.h"
#include "engine/hosts/desktop/WindowHost.h"
#include "engine/hosts/desktop/WindowIcon.h"
#include "engine/hosts/desktop/WindowKeys.h"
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
// Set during static initialisation, before main runs, so the reported start-up time includes
// nearly everything the process does.
const Clock::time_point g_processStart = Clock::now();

struct WindowInput {
    PointerFeed feed;
    int backPresses = 0;        // Escape and the mouse's back button, not yet played
    int fullScreenPresses = 0;  // F11, not yet played
    // Time of the last pointer or key event; the main loop uses it to tell when the screen is
    // idle.
    Clock::time_point lastEvent = Clock::now();
};

WindowInput& InputOf(GLFWwindow* window) {
    return *static_cast<WindowInput*>(glfwGetWindowUserPointer(window));
}

void OnCursor(GLFWwindow* window, double x, double y) {
    WindowInput& in = InputOf(window);
    in.feed.Move(ScaleOf(window).CursorDp(glm::vec2(static_cast<float>(x), static_cast<float>(y))));
    in.lastEvent = Clock::now();
}

void Play(WindowInput& in, WindowCommand command) {
    switch (command) {
        case WindowCommand::SpaceDown:
        case WindowCommand::SpaceUp:
            in.feed.SpaceKey(command == WindowCommand::SpaceDown);
            break;
        case WindowCommand::Back:
            ++in.backPresses;
            break;
        case WindowCommand::FullScreen:
            ++in.fullScreenPresses;
            break;
        case WindowCommand::None:
            break;
    }
    in.lastEvent = Clock::now();
}

void OnButton(GLFWwindow* window, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) InputOf(window).feed.Button(action == GLFW_PRESS);
    Play(InputOf(window), WindowButtonCommand(button, action));
}

void OnScroll(GLFWwindow* window, double, double notches) {
    InputOf(window).feed.Wheel(static_cast<float>(notches));
    InputOf(window).lastEvent = Clock::now();
}

void OnKey(GLFWwindow* window, int key, int, int action, int) {
    Play(InputOf(window), WindowKeyCommand(key, action));
}

// A window being resized is drawn at full rate, so the layout follows the edge as it moves.
void OnResize(GLFWwindow* window, int, int) {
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
    WindowGame(GLFWwindow* window, WindowFrame& frame, WindowInput& input, Engine& engine,
               GlRenderer& renderer, RecordingAudio& audio, const LogSink& log)
        : window_(window),
          frame_(frame),
          input_(input),
          engine_(engine),
          renderer_(renderer),
          audio_(audio),
          log_(log) {}

    Engine& engine() override { return engine_; }
    // Read at every frame, so the layout and the world's view follow a resize at once.
    glm::vec2 ScreenDp() const override { return frame_.SizeDp(); }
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
        for (; input_.fullScreenPresses > 0; --input_.fullScreenPresses) frame_.ToggleFullScreen();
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
        // The engine is not stepped and the buffers are not swapped, so neither game time nor
        // framesDrawn moves.
        Draw();
        return WritePng(file, ReadFramebuffer(FramebufferSize()), error);
    }

    std::vector<std::string> TakePlayedSounds() override { return audio_.TakePlayed(); }
    bool Ended() const override { return left_; }

    // The back gesture with nothing open: the player leaves the game, as a phone's back leaves
    // the app; from full screen, first back to the window.
    void Leave() {
        if (frame_.FullScreen()) {
            frame_.ToggleFullScreen();
            return;
        }
        left_ = true;
        glfwSetWindowShouldClose(window_, GLFW_TRUE);
    }

    bool ResizeWindow(glm::ivec2 dp, std::string& error) override {
        return frame_.Resize(dp, error);
    }
    bool ToggleFullScreen(std::string&) override {
        frame_.ToggleFullScreen();
        return true;
    }
    std::optional<std::string> WindowState() const override {
        const glm::ivec2 size(glm::round(frame_.SizeDp()));
        return WindowPlacement::FormatSize(size) +
               (frame_.FullScreen() ? " full screen" : " windowed");
    }

    void SetScripted() { scripted_ = true; }

    // The game's own captures (the screenshot key), written once their frame is drawn.
    std::vector<std::string> pendingCaptures;
    // Counts a script's frames as well, so a script that drew 100 frames under --frames 150 leaves
    // 50 for the main loop.
    long long framesDrawn = 0;

  private:
    // In pixels, unlike the window size behind ScreenDp; the two can differ on a scaled display,
    // so the renderer is given both.
    glm::ivec2 FramebufferSize() const {
        int w = 0, h = 0;
        glfwGetFramebufferSize(window_, &w, &h);
        return {w, h};
    }
    void Draw() { renderer_.Render(engine_, FramebufferSize(), ScreenDp()); }

    GLFWwindow* window_;
    WindowFrame& frame_;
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
    // Hidden until it has the size and the place that suit the screen.
    GLFWwindow* window = OpenGameWindow(options.width, options.height, false);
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
    glfwSetScrollCallback(window, OnScroll);
    glfwSetWindowSizeCallback(window, OnResize);
    WindowFrame frame(window);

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
        // The size it had when last closed is kept beside the progress record, in the same
        // store: written whole and safely like it, in the same data folder, and untouched by a
        // new game, which deletes the record alone.
        PreferenceStore& prefs = services.Prefs();
        const std::optional<std::string> remembered = prefs.Get(WindowPlacement::kSizeKey);
        std::optional<glm::ivec2> asked;
        if (options.sizeGiven) asked = glm::ivec2(options.width, options.height);
        frame.Open(asked, remembered ? WindowPlacement::ParseSize(*remembered) : std::nullopt);
        FirstSoundAudio speakers([&assets, &log] { return OpenDesktopAudio(assets, log); });
        RecordingAudio audio(speakers);
        services.urlOpener = std::make_unique<SpawnUrlOpener>(log);
        std::unique_ptr<Engine> running = services.MakeEngine(&audio);
        Engine& engine = *running;
        GlRenderer renderer(assets);
        WindowGame game(window, frame, input, engine, renderer, audio, log);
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
        // A run at --size (a script's, a test's) is not the player's window: it is not kept.
        const std::string size = WindowPlacement::FormatSize(frame.WindowedDp());
        if (!options.sizeGiven && remembered != size) prefs.Set(WindowPlacement::kSizeKey, size);
        if (!prefs.CommitAtQuit() && status == 0) status = 3;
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
