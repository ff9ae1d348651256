/*
 * Parses a language pack held in memory and lays its files out on disk. Read goes through the
 * heading, the list of sizes and paths, and then the bytes, moving one position forward through
 * the pack. Unpack writes only after Read has accepted the whole pack, so a malformed one leaves
 * the folder untouched.
 */
#include "engine/lang/LanguagePack.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace {
// A relative path of named folders and a file, none of them "." or "..".
bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    // The loop runs once more at path.size(), so a trailing slash yields an empty last part and is
    // refused: "lang/" gives "lang" and then "". A doubled slash fails the same way.
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(at, slash - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = slash + 1;
    }
    return true;
}
}  // namespace

// The bytes in the result are views into `pack`, so the caller must keep that buffer alive while
// using them.
std::optional<std::vector<LanguagePack::File>> LanguagePack::Read(std::string_view pack,
                                                                  std::string& error) {
    std::size_t at = 0;
    auto nextLine = [&](std::string_view& line) {
        const std::size_t end = pack.find('\n', at);
        // A line counts only with its newline, so a list cut off in the middle of a line is
        // reported as not ending.
        if (end == std::string_view::npos) return false;
        line = pack.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kFirstLine) {
        error = "not a language pack (its first line is not \"" + std::string(kFirstLine) + "\")";
        return std::nullopt;
    }
    struct Entry {
        std::string path;
        std::size_t size;
    };
    std::vector<Entry> entries;
    for (int number = 2;; ++number) {
        if (!nextLine(line)) {
            error = "line " + std::to_string(number) + ": the list of files does not end";
            return std::nullopt;
        }
        // The empty line is consumed here, which leaves `at` on the first byte of the first file.
        if (line.empty()) break;
        std::size_t size = 0;
        // Only the first space separates, so "12 a b.po" is size 12 and path "a b.po". A size too
        // large for size_t sets `problem` and is refused.
        const auto [end, problem] = std::from_chars(line.data(), line.data() + line.size(), size);
        const std::string_view path = end < line.data() + line.size() && *end == ' '
                                          ? line.substr(end - line.data() + 1)
                                          : "";
        if (problem != std::errc() || path.empty()) {
            error = "line " + std::to_string(number) + ": not \"SIZE PATH\"";
            return std::nullopt;
        }
        if (!StaysInside(path)) {
            error = "line " + std::to_string(number) + ": \"" + std::string(path) +
                    "\" is not a path inside the assets folder";
            return std::nullopt;
        }
        entries.push_back({std::string(path), size});
    }
    std::vector<File> files;
    for (const Entry& entry : entries) {
        // `at` never passes the end, so the subtraction cannot wrap; adding a huge listed size to
        // `at` could.
        if (pack.size() - at < entry.size) {
            error = entry.path + ": " + std::to_string(entry.size) + " bytes listed, " +
                    std::to_string(pack.size() - at) + " left in the pack";
            return std::nullopt;
        }
        files.push_back({entry.path, pack.substr(at, entry.size)});
        at += entry.size;
    }
    if (at != pack.size()) {
        error = std::to_string(pack.size() - at) + " bytes after the last file";
        return std::nullopt;
    }
    return files;
}

bool LanguagePack::Unpack(std::string_view pack, const std::string& assetsDir, std::string& error) {
    const auto files = Read(pack, error);
    if (!files) return false;
    for (const File& file : *files) {
        const std::filesystem::path path = std::filesystem::path(assetsDir) / file.path;
        std::error_code ec;
        // The error is not looked at here: if the folder is missing, opening the file fails and is
        // caught below.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Closing flushes the buffer, so a full disk shows in the test that follows.
        out.close();
        if (!out) {
            error = path.string() + ": cannot write the file";
            return false;
        }
    }
    return true;
}
