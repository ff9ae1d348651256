#include "engine/hosts/GameFolders.h"

#include <filesystem>
#include <system_error>

GameFolders GameFolders::Find(const std::string& binaryPath, const std::string& builtAssets,
                              const std::string& builtDemo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!binaryPath.empty()) {
        // games/hearthside beside share/hearthside: the layout cmake --install and the package
        // lay out. The picture manifest marks a complete assets folder, not a stray directory.
        const fs::path share =
            fs::path(binaryPath).parent_path().parent_path() / "share" / "hearthside";
        if (fs::is_regular_file(share / "pictures.json", ec))
            return {share.string(), (share / "demo").string()};
    }
    return {builtAssets, builtDemo};
}

std::string GameFolders::RunningBinary() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}
