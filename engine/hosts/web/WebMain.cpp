// The web game's start: the page's arguments (from its address, see web/index.html) are the
// desktop's command line; the game then runs on the browser's animation frames.
#include <emscripten.h>

#include <iostream>

#include "engine/hosts/CommandLine.h"
#include "engine/hosts/web/WebGame.h"
#include "engine/hosts/web/WebPage.h"
#include "engine/lang/Language.h"
#include "engine/render/Font.h"

namespace {
// How long the start waits for the pack of the language chosen: past that, the game starts in
// English and switches when the pack comes.
constexpr int kLanguagePackWaitMs = 5000;

void AnimationFrame(void* game) {
    static_cast<WebGame*>(game)->AnimationFrame(emscripten_get_now());
}

// Once, when the language is here or the wait is over.
void Begin(void* game) {
    static bool begun = false;
    if (begun) return;
    begun = true;
    std::string error;
    if (!static_cast<WebGame*>(game)->Begin(error)) {
        std::cerr << error << '\n';
        WebPage::Failed(error);
        return;
    }
    emscripten_set_main_loop_arg(AnimationFrame, game, 0, EM_FALSE);
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error)) {
        WebPage::Failed("hearthside: " + error);
        return 2;
    }
    // Where the build packed them on the page's file system.
    options.assetsDir = "/assets";
    Font::SetAssetsFolder(options.assetsDir);
    options.sceneFolders.push_back("/demo");
#ifdef HEARTHSIDE_TEST_SCENES
    options.sceneFolders.push_back(HEARTHSIDE_TEST_SCENES);
#endif
    // Lives as long as the page.
    auto* game = new WebGame(options);
    if (!game->Start(error)) {
        std::cerr << error << '\n';
        WebPage::Failed(error);
        return 1;
    }
    Language::WhenSettled([game] { Begin(game); });
    emscripten_async_call(Begin, game, kLanguagePackWaitMs);
    return 0;
}
