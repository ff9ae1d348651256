#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/hosts/CommandLine.h"
#include "engine/hosts/GameFolders.h"
#include "engine/hosts/SmallTargetsPerCamera.h"
#include "engine/hosts/desktop/WindowHost.h"
#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/lang/Language.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/FontCoverage.h"
#include "engine/render/IdPass.h"
#include "engine/render/OffscreenCapture.h"
#include "engine/render/TextCoverageCheck.h"
#include "engine/runtime/SceneHeap.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/AssetFileCheck.h"
#include "engine/scene/SceneLoader.h"
#include "engine/script/ScriptHelp.h"
#include "engine/script/ScriptRunner.h"

namespace {

int CheckFiles(const CommandLine& options) {
    AssetDatabase assets(options.assetsDir);
    for (const auto& folder : options.sceneFolders) assets.AddSceneFolder(folder);
    std::string error;
    if (!assets.Load(error)) {
        std::cerr << error << '\n';
        return 1;
    }
    // Every text must be drawable by the fonts the web build ships, so no phone shows a box
    // for a missing letter.
    std::vector<FontCoverage::Range> ranges;
    if (!FontCoverage::ParseRanges(HEARTHSIDE_WEB_FONT_RANGES, ranges, error) || !Font::Regular() ||
        !Font::Bold()) {
        std::cerr << (error.empty() ? "the game's fonts (DejaVu) cannot be read" : error) << '\n';
        return 1;
    }
    const FontCoverage fonts(ranges, {Font::Regular(), Font::Bold()});
    const TextCoverageCheck texts(fonts);
    int failures = 0;
    AssetFileCheck check(assets);
    for (const auto& file : options.checkFiles) {
        std::vector<std::string> missing;
        const bool sound = check.Check(file, error) && texts.Check(file, missing, error);
        if (sound && missing.empty()) {
            std::cout << "ok " << file << '\n';
            const glm::vec2 screen(static_cast<float>(options.width),
                                   static_cast<float>(options.height));
            for (const std::string& warning : SmallTargetsPerCamera(assets, file, screen))
                std::cerr << "warning: " << file << ": " << warning << '\n';
            continue;
        }
        if (!sound) std::cerr << error << '\n';
        for (const auto& line : missing) std::cerr << line << '\n';
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int RunHeadless(const CommandLine& options) {
    if (options.frames >= 0) {
        std::cerr << "hearthside: --frames is for a window; a headless script lets time pass "
                     "with frame N and wait SECONDS\n";
        return 2;
    }
    // Line by line, so that whoever reads the answers as they come (a pipe) sees each at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    OffscreenCapture offscreen;
    HeadlessHost host(options, std::cout);
    host.capture = [&offscreen](Engine& engine, const std::string& file, int width, int height,
                                std::string& error) {
        return offscreen.Capture(engine, engine.Assets(), file, width, height, error);
    };
    host.drawIds = [&offscreen, &host](const IdPass& ids, Bitmap& out, std::string& error) {
        const glm::vec2 screen = host.ScreenDp();
        return offscreen.Render(host.engine(), host.engine().Assets(), static_cast<int>(screen.x),
                                static_cast<int>(screen.y), out, error, &ids);
    };
    std::string error;
    if (!host.Start(error)) {
        std::cerr << error << '\n';
        return 1;
    }
    if (!options.scene.empty()) {
        if (!host.engine().LoadScene(options.scene, error)) {
            std::cerr << error << '\n';
            return 1;
        }
        host.RunFrame(0.0);
    }
    ScriptRunner runner(host, std::cout, std::cerr);
    // No scene named: the game's own start, the title screen, unless the script's first
    // command loads a scene itself (as the engine's tests do).
    if (options.scene.empty())
        runner.opening = [&host](const std::string& command) {
            const std::string title = host.engine().Assets().ScenePath("Title");
            if (command == "scene" || !std::filesystem::exists(title)) return;
            std::string failed;
            if (!host.engine().LoadScene("Title", failed)) throw ScriptError{failed};
            host.RunFrame(0.0);
        };
    int status = 0;
    if (options.script.empty()) {
        // Someone at a terminal may not know that the game now waits for them.
        if (isatty(STDIN_FILENO))
            std::cerr << "hearthside: reading script commands from standard input, one a line "
                         "(hearthside --help lists them); end with Ctrl-D\n";
        status = runner.Run(std::cin);
        // Standard input goes through stdio, which keeps a read error to itself.
        if (status == 0 && std::ferror(stdin)) {
            std::cerr << "script: cannot read standard input\n";
            status = 2;
        }
    } else {
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "cannot read script " << options.script << '\n';
            return 2;
        }
        status = runner.Run(script, options.script);
    }
    // The player's last changes never reached the disk: a run that otherwise went well fails.
    if (!host.SaveAtQuit() && status == 0) status = 3;
    std::cout.flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    SceneHeap::KeepFreedScenesForTheNext();  // before anything large is allocated
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error)) {
        std::cerr << "hearthside: " << error << '\n';
        return 2;
    }
    // Installed, the game's files are beside its binary; run from the build, in the source tree.
    const GameFolders folders =
        GameFolders::Find(GameFolders::RunningBinary(), HEARTHSIDE_ASSETS_DIR, HEARTHSIDE_DEMO_DIR);
    if (options.assetsDir.empty()) options.assetsDir = folders.assets;
    Font::SetAssetsFolder(options.assetsDir);
    options.sceneFolders.push_back(folders.demo);
    if (!options.lang.empty()) {
        const std::vector<std::string> shipped = Language::Shipped(options.assetsDir);
        if (std::find(shipped.begin(), shipped.end(), options.lang) == shipped.end()) {
            std::string list;
            for (const auto& code : shipped) list += (list.empty() ? "" : ", ") + code;
            std::cerr << "hearthside: --lang is one of " << list << ", got " << options.lang
                      << '\n';
            return 2;
        }
    }
    switch (options.mode) {
        case CommandLine::Mode::Help:
            std::cout << CommandLine::Help() << ScriptHelp();
            return 0;
        case CommandLine::Mode::Check:
            return CheckFiles(options);
        case CommandLine::Mode::Headless:
            return RunHeadless(options);
        case CommandLine::Mode::Window:
            return RunWindow(options);
    }
    return 0;
}
