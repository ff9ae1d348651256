// The web game's start: the page's arguments (from its address, see web/index.html) are the
// desktop's command line; the game then runs on the browser's animation frames.
#include <emscripten.h>

#include <iostream>

#include "engine/hosts/CommandLine.h"
#include "engine/hosts/web/WebGame.h"
#include "engine/hosts/web/WebPage.h"
#include "engine/render/Font.h"

namespace {
void AnimationFrame(void* game) {
    static_cast<WebGame*>(game)->AnimationFrame(emscripten_get_now());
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
    emscripten_set_main_loop_arg(AnimationFrame, game, 0, EM_FALSE);
    return 0;
}
