#pragma once

#include <string>

// Where the game's files are. An installed game (PREFIX/games/hearthside) reads them from
// PREFIX/share/hearthside, wherever PREFIX is; a binary run from its build folder reads the
// folders the build was made from. --assets, given, overrides both.
struct GameFolders {
    std::string assets;  // pictures.json, sounds.json, scenes/, templates/, data/
    std::string demo;    // the demo scene's folder

    // binaryPath: the running binary; built*: the source tree's folders.
    static GameFolders Find(const std::string& binaryPath, const std::string& builtAssets,
                            const std::string& builtDemo);
    // The running binary's own path (through /proc), empty when it cannot be read.
    static std::string RunningBinary();
};
