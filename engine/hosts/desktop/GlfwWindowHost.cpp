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

#include "engine/scene/AssetDatabase.h"
#include "engine/store/CapturePath.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/HostServices.h"
#include "engine/runtime/Engine.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/hosts/desktop/GameWindow.h"
#include "engine/hosts/desktop/WindowHost.h"
#include "engine/audio/DesktopAudio.h"
#include "engine/hosts/desktop/WindowScript.h"
#include "engine/render/FramebufferRead.h"
#include "engine/render/GlDriverPin.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

struct WindowInput {
    PointerFeed feed;
    float contentScale = 1.0f;
    Clock::time_point lastEvent = Clock::now();
};

WindowInput& InputOf(GLFWwindow* window) {
    return *static_cast<WindowInput*>(glfwGetWindowUserPointer(window));
}

void OnCursor(GLFWwindow* window, double x, double y) {
    WindowInput& in = InputOf(window);
    in.feed.Move(glm::vec2(static_cast<float>(x), static_cast<float>(y)) / in.contentScale);
    in.lastEvent = Clock::now();
}

void OnButton(GLFWwindow* window, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) InputOf(window).feed.Button(action == GLFW_PRESS);
    InputOf(window).lastEvent = Clock::now();
}

void OnKey(GLFWwindow* window, int key, int, int action, int) {
    if (key == GLFW_KEY_SPACE) InputOf(window).feed.SpaceKey(action != GLFW_RELEASE);
    InputOf(window).lastEvent = Clock::now();
}

void OnScale(GLFWwindow* window, float x, float) {
    InputOf(window).contentScale = std::max(0.25f, x);
}

std::string DefaultScene(const AssetDatabase& assets) {
    if (std::filesystem::exists(assets.ScenePath("Title"))) return "Title";
    return "Demo";
}
}  // namespace

int RunWindow(const CommandLine& commandLine) {
    const CommandLine& options = commandLine;

    WindowScript script;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        std::string error;
        if (!in) {
            std::cerr << "cannot read script " << options.script << '\n';
            return 2;
        }
        if (!script.Read(in, error)) {
            std::cerr << error << '\n';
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
    glfwGetWindowContentScale(window, &input.contentScale, nullptr);
    input.contentScale = std::max(0.25f, input.contentScale);
    glfwSetWindowUserPointer(window, &input);
    glfwSetCursorPosCallback(window, OnCursor);
    glfwSetMouseButtonCallback(window, OnButton);
    glfwSetKeyCallback(window, OnKey);
    glfwSetWindowContentScaleCallback(window, OnScale);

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
        std::unique_ptr<AudioBackend> audio = OpenDesktopAudio(assets, log);
        std::unique_ptr<Engine> running = services.MakeEngine(audio.get());
        Engine& engine = *running;

        std::vector<std::string> pendingCaptures;
        engine.SetScreenCapture([&](const std::string& filePath, std::string& captureError) {
            std::string path = CapturePath(filePath, options.dataDir);
            if (path.empty()) {
                captureError = "no data folder for " + filePath;
                return false;
            }
            pendingCaptures.push_back(path);  // written once this frame is drawn
            return true;
        });

        GlRenderer renderer(assets);
        if (status == 0 && !renderer.Ready(error)) {
            std::cerr << "hearthside: the renderer did not start: " << error << '\n';
            status = 1;
        }
        std::string scene = options.scene.empty() ? DefaultScene(assets) : options.scene;
        if (status == 0 && !engine.LoadScene(scene, error)) {
            std::cerr << error << '\n';
            status = 1;
        }

        std::string checkedScene;
        Clock::time_point last = Clock::now();
        const bool scripted = !options.script.empty() || options.frames >= 0;
        bool firstFrame = true;
        for (int frame = 0; status == 0 && !glfwWindowShouldClose(window); ++frame) {
            if (options.frames >= 0 && frame >= options.frames) break;
            if (glfwGetWindowAttrib(window, GLFW_ICONIFIED)) {
                engine.CommitPrefs();
                glfwWaitEvents();
                last = Clock::now();
                continue;
            }
            // A still screen (no input for a while, no routine running) is redrawn five times a
            // second instead of sixty, so an idle game leaves the processor alone.
            bool idle = !scripted && engine.RunningRoutines() == 0 &&
                        Clock::now() - input.lastEvent > std::chrono::seconds(2);
            if (idle) {
                glfwWaitEventsTimeout(0.2);
            } else {
                glfwPollEvents();
            }
            for (const auto& step : script.NextFrame()) {
                using Kind = WindowScript::Step::Kind;
                switch (step.kind) {
                    case Kind::Move:
                        input.feed.Move(step.point);
                        break;
                    case Kind::Press:
                        input.feed.Move(step.point), input.feed.Button(true);
                        break;
                    case Kind::Release:
                        input.feed.Move(step.point), input.feed.Button(false);
                        break;
                    case Kind::SpaceDown:
                        input.feed.SpaceKey(true);
                        break;
                    case Kind::SpaceUp:
                        input.feed.SpaceKey(false);
                        break;
                    case Kind::Capture:
                        pendingCaptures.push_back(step.file);
                        break;
                    case Kind::Wait:
                        break;
                }
            }

            int winW = 0, winH = 0, fbW = 0, fbH = 0;
            glfwGetWindowSize(window, &winW, &winH);
            glfwGetFramebufferSize(window, &fbW, &fbH);
            glm::vec2 screenDp =
                glm::vec2(std::max(1, winW), std::max(1, winH)) / input.contentScale;

            if (engine.ScenePath() != checkedScene) {
                checkedScene = engine.ScenePath();
                for (const auto& warning : SmallTapTargets(engine, screenDp))
                    std::cerr << "warning: " << warning << '\n';
            }

            Clock::time_point now = Clock::now();
            double dt =
                scripted ? 1.0 / 60.0
                         : std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.25);
            last = now;
            for (glm::vec2 tap : input.feed.BeginFrame(engine.Input()))
                TapAt(engine, tap, screenDp);
            engine.RunFrame(dt);

            renderer.Render(engine, {fbW, fbH}, screenDp);
            for (const auto& path : pendingCaptures) {
                std::string writeError;
                if (!WritePng(path, ReadFramebuffer({fbW, fbH}), writeError))
                    log(LogLevel::Error, "screen capture failed: " + writeError);
            }
            pendingCaptures.clear();
            glfwSwapBuffers(window);
            if (firstFrame) {
                firstFrame = false;
                if (std::getenv("HEARTHSIDE_REPORT_STARTUP"))
                    std::cerr << "first frame after "
                              << std::chrono::duration<double, std::milli>(Clock::now() -
                                                                           g_processStart)
                                     .count()
                              << " ms\n";
            }
            // Where the driver does not wait for the display, keep to about 60 frames a second
            // rather than spinning.
            auto budget = std::chrono::microseconds(16'000) - (Clock::now() - now);
            if (!scripted && budget > std::chrono::microseconds(1000))
                std::this_thread::sleep_for(budget);
        }
        engine.CommitPrefs();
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
