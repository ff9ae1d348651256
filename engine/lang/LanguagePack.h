#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One language's catalogue and face in a single file, as the web build serves them:
//   hearthside language pack 1
//   SIZE PATH          one line per file, PATH relative to the assets folder
//                      (an empty line)
//   the files' bytes, one after another in that order
// web/BuildSite.mjs writes it; the page fetches it and the game lays its files out in its assets.
class LanguagePack {
  public:
    static constexpr std::string_view kFirstLine = "hearthside language pack 1";

    struct File {
        std::string path;
        std::string_view bytes;  // within the pack read
    };

    // The pack's files, or null with `error` for anything that is not a whole pack: a wrong
    // first line, a broken entry, a path that leaves the assets folder, bytes short or left over.
    static std::optional<std::vector<File>> Read(std::string_view pack, std::string& error);
    // Reads the pack, then writes every file of it under the assets folder (nothing when the pack
    // does not read); false with the reason.
    static bool Unpack(std::string_view pack, const std::string& assetsDir, std::string& error);
};
