/*
 * Picks the first usable candidate, then makes sure it exists; a candidate that cannot be created
 * gives an empty result, not a try at the next one.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string ResolveDataFolder(const std::string& commandLineDir) {
    std::filesystem::path dir;
    if (!commandLineDir.empty()) {
        dir = commandLineDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        // XDG requires an absolute path; a relative one is to be ignored.
        dir = std::filesystem::path(xdg) / "hearthside";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "hearthside";
    } else {
        return "";
    }
    std::error_code ec;
    // A folder that already exists keeps its permissions.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return "";
        // Sets the mode explicitly, whatever the umask left; a failure here is ignored and the
        // folder is still returned.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }
    return dir.string();
}
