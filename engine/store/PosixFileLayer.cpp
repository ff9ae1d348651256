#include "engine/store/PosixFileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}
}  // namespace

FileLayer::ReadResult PosixFileLayer::ReadFile(const std::string& path, std::size_t maxBytes,
                                               std::string& out, std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = Why("cannot open", path);
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path;
        ::close(fd);
        return ReadResult::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = path + " is " + std::to_string(st.st_size) + " bytes, more than a store can be";
        ::close(fd);
        return ReadResult::Failed;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Why("cannot read", path);
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {  // grew while being read
            error = path + " is more than a store can be";
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool PosixFileLayer::Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

int PosixFileLayer::Create(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Why("cannot create", path);
        return -1;
    }
    // A leftover file keeps its old mode through O_CREAT; the player's data is theirs alone.
    if (::fchmod(fd, 0600) != 0) {
        error = Why("cannot restrict", path);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool PosixFileLayer::Write(int file, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = ::write(file, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::string("cannot write: ") + (n < 0 ? std::strerror(errno) : "no progress");
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool PosixFileLayer::Sync(int file, std::string& error) {
    if (::fsync(file) == 0) return true;
    error = std::string("cannot flush: ") + std::strerror(errno);
    return false;
}

bool PosixFileLayer::Close(int file, std::string& error) {
    if (::close(file) == 0) return true;
    error = std::string("cannot close: ") + std::strerror(errno);
    return false;
}

bool PosixFileLayer::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Why("cannot rename " + from + " to", to);
    return false;
}

bool PosixFileLayer::SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open folder", folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = Why("cannot flush folder", folder);
    ::close(fd);
    return ok;
}
