/*
 * Makes one file system entry of a chosen kind and describes what stands at a path as text. A test
 * can take the text before and after running the code under test and compare the two strings.
 */
#include "support/NonRegularFiles.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/ScriptRun.h"

const std::vector<NonRegularFileCase>& NonRegularFileCases() {
    static const std::vector<NonRegularFileCase> cases = {
        {NonRegularFile::Fifo, "FIFO", "a FIFO"},
        {NonRegularFile::Folder, "folder", "a folder"},
        {NonRegularFile::SymbolicLink, "symbolic link", "a symbolic link"},
        {NonRegularFile::Device, "device node", "a device"},
    };
    return cases;
}

bool MakeNonRegularFile(NonRegularFile kind, const std::string& path) {
    namespace fs = std::filesystem;
    switch (kind) {
        case NonRegularFile::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case NonRegularFile::Folder: {
            std::error_code ec;
            // create_directory also answers false, without an error, when the folder already
            // exists, so a taken name counts as a failure.
            if (!fs::create_directory(path, ec)) return false;
            std::ofstream(path + "/inside.txt") << "a file in the folder";
            return true;
        }
        case NonRegularFile::SymbolicLink: {
            const std::string target = path + ".target";
            std::ofstream(target) << "the link's target";
            // The link stores the target text as given, and a relative one is resolved from the
            // link's own folder, so path should be absolute.
            return ::symlink(target.c_str(), path.c_str()) == 0;
        }
        case NonRegularFile::Device:
            // The numbers of /dev/full: every write fails with "no space left".
            return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    }
    return false;
}

std::string Fingerprint(const std::string& path) {
    struct stat st {};
    // lstat describes a link itself; stat would follow it and report the target's type.
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISCHR(st.st_mode))
        return "character device " + std::to_string(major(st.st_rdev)) + ":" +
               std::to_string(minor(st.st_rdev));
    if (S_ISLNK(st.st_mode)) {
        std::string target(4096, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        // readlink adds no terminator and returns the length, so the 4096-byte buffer is cut to
        // that; an error leaves an empty target.
        target.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        return "link to " + target + " holding \"" + ReadAll(target) + "\"";
    }
    if (S_ISDIR(st.st_mode)) {
        // Folder iteration has no fixed order; the sorted set makes equal folders give equal text.
        std::set<std::string> entries;
        for (const auto& e : std::filesystem::directory_iterator(path))
            entries.insert(e.path().filename().string() + ": " + Fingerprint(e.path().string()));
        std::string out = "folder of (";
        for (const auto& e : entries) out += e + "; ";
        return out + ")";
    }
    if (S_ISREG(st.st_mode)) return "file holding \"" + ReadAll(path) + "\"";
    return "something else";
}
