// Draws the game's icons for installing: hearthside_icons ASSETS OUTDIR [tile|maskable]:SIZE...
// writes OUTDIR/hearthside-SIZE.png (tile) or OUTDIR/hearthside-maskable-SIZE.png.
#include <charconv>
#include <iostream>
#include <string>

#include "engine/render/AppIcon.h"
#include "engine/render/PngFile.h"
#include "engine/scene/AssetDatabase.h"

// Loads the assets once, then parses, draws and writes one icon at a time, so a bad request ends
// the run but leaves the icons before it on disk. Exit code 2 means malformed arguments, 1 a
// failed load, draw or write.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: hearthside_icons ASSETS OUTDIR tile:SIZE|maskable:SIZE...\n";
        return 2;
    }
    AssetDatabase assets(argv[1]);
    std::string error;
    if (!assets.Load(error)) {
        std::cerr << error << '\n';
        return 1;
    }
    const std::string folder = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string request = argv[i];
        const auto colon = request.find(':');
        const std::string kind = request.substr(0, colon);
        int size = 0;
        // With no colon, npos + 1 wraps to 0, so this stays inside the request until the check
        // below rejects it.
        const char* digits = request.data() + colon + 1;
        auto [end, ec] = std::from_chars(digits, request.data() + request.size(), size);
        // The end test refuses trailing characters: "tile:64px" parses as 64 but stops at the "p".
        if (colon == std::string::npos || ec != std::errc() ||
            end != request.data() + request.size() || (kind != "tile" && kind != "maskable")) {
            std::cerr << "hearthside_icons: " << request << " is not tile:SIZE or maskable:SIZE\n";
            return 2;
        }
        const bool tile = kind == "tile";
        Bitmap icon;
        // The name uses the parsed number, so "tile:064" gives hearthside-64.png.
        const std::string path =
            folder + "/hearthside-" + (tile ? "" : "maskable-") + std::to_string(size) + ".png";
        // A failed draw skips the write, leaving its own message in error.
        if (!AppIcon::Draw(assets, size, tile ? AppIcon::Shape::Tile : AppIcon::Shape::Maskable,
                           icon, error) ||
            !WritePng(path, icon, error)) {
            std::cerr << "hearthside_icons: " << path << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
