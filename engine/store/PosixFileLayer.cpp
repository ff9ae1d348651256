/*
 * Carries out file operations on paths and descriptors, turning failed calls into a return value
 * and a message with the system's reason. A new file starts with a create call, whose descriptor
 * the caller owns, then is written, flushed and closed through it, and may be renamed by path.
 * Where an existing file may be opened, its type is checked through the descriptor, so the check
 * concerns the file really opened and not whatever has the name by then. No state is kept between
 * calls.
 */
#include "engine/store/PosixFileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Reads errno, so it must run straight after the failing call, before a close can overwrite it.
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

FileLayer::Kind KindOfMode(mode_t mode) {
    using Kind = FileLayer::Kind;
    if (S_ISREG(mode)) return Kind::Regular;
    if (S_ISDIR(mode)) return Kind::Folder;
    if (S_ISLNK(mode)) return Kind::SymbolicLink;
    if (S_ISFIFO(mode)) return Kind::Fifo;
    if (S_ISSOCK(mode)) return Kind::Socket;
    return Kind::Device;
}

std::string NotRegular(const std::string& path, FileLayer::Kind kind) {
    return path + " is " + FileLayer::Describe(kind) + ", not a regular file";
}

// An open file that must be regular; closed, with the reason, when it is not.
bool KeepIfRegular(int fd, const std::string& path, struct stat& st, std::string& error) {
    if (::fstat(fd, &st) != 0) {
        error = Why("cannot inspect", path);
    } else if (!S_ISREG(st.st_mode)) {
        error = NotRegular(path, KindOfMode(st.st_mode));
    } else {
        return true;
    }
    ::close(fd);
    return false;
}

// A leftover file keeps its old mode through O_CREAT; the player's data is theirs alone.
int OwnerOnly(int fd, const std::string& path, std::string& error) {
    if (::fchmod(fd, 0600) == 0) return fd;
    error = Why("cannot restrict", path);
    ::close(fd);
    return -1;
}
}  // namespace

FileLayer::ReadResult PosixFileLayer::ReadFile(const std::string& path, std::size_t maxBytes,
                                               std::string& out, std::string& error) {
    out.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // An absent file has its own result and no error text, so callers can tell it from a
        // failure.
        if (errno == ENOENT) return ReadResult::Missing;
        error = Why("cannot open", path);
        return ReadResult::Failed;
    }
    struct stat st {};
    // KeepIfRegular has already closed the descriptor on failure; a second close could hit one
    // that another thread has just been given.
    if (!KeepIfRegular(fd, path, st, error)) return ReadResult::Failed;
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
        // Tested after each append, so out can pass the limit by at most one buffer, 16384 bytes.
        // On failure it keeps what was read so far.
        if (out.size() > maxBytes) {  // grew while being read
            error = path + " is more than a store can be";
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

FileLayer::Kind PosixFileLayer::KindOf(const std::string& path) {
    struct stat st {};
    // lstat describes a symbolic link itself, not its target. Any failure counts as Missing, so
    // the system's reason appears only when a later call on the path fails.
    if (::lstat(path.c_str(), &st) != 0) return Kind::Missing;
    return KindOfMode(st.st_mode);
}

int PosixFileLayer::ModeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
    // No mode is negative, so FileReplacer can take -1 as a sign to use its default.
    return static_cast<int>(st.st_mode & 07777);
}

bool PosixFileLayer::SetMode(int file, int mode, std::string& error) {
    // fchmod ignores the umask, so the file gets exactly this mode, unlike a mode passed to open.
    if (::fchmod(file, static_cast<mode_t>(mode)) == 0) return true;
    error = std::string("cannot set the mode: ") + std::strerror(errno);
    return false;
}

int PosixFileLayer::Create(const std::string& path, std::string& error) {
    // Refused before opening: opening a device can do things by itself.
    Kind kind = KindOf(path);
    if (kind != Kind::Missing && kind != Kind::Regular) {
        error = "cannot create " + NotRegular(path, kind);
        return -1;
    }
    // The name may have changed hands since KindOf looked, so the flags refuse a link and avoid
    // waiting on a FIFO, and the type is checked again on the descriptor.
    int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        error = Why("cannot create", path);
        return -1;
    }
    struct stat st {};
    if (!KeepIfRegular(fd, path, st, error)) return -1;
    return OwnerOnly(fd, path, error);
}

int PosixFileLayer::CreateNew(const std::string& path, std::string& error) {
    // O_EXCL also refuses a symbolic link, even one that points nowhere.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = Why("cannot create", path);
        return -1;
    }
    return OwnerOnly(fd, path, error);
}

bool PosixFileLayer::Write(int file, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = ::write(file, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes counts as a failure, since retrying could loop for ever.
        if (n <= 0) {
            error = std::string("cannot write: ") + (n < 0 ? std::strerror(errno) : "no progress");
            return false;
        }
        // A write may take only part of the data: if 4 of 10 bytes are accepted, the next pass
        // offers the last 6.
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
    // Not retried after a signal: on Linux the descriptor is released even when close reports an
    // error.
    if (::close(file) == 0) return true;
    error = std::string("cannot close: ") + std::strerror(errno);
    return false;
}

bool PosixFileLayer::Rename(const std::string& from, const std::string& to, std::string& error) {
    // rename works only within one file system, which is why a temporary file belongs beside its
    // target.
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Why("cannot rename " + from + " to", to);
    return false;
}

bool PosixFileLayer::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0) return true;
    error = Why("cannot remove", path);
    return false;
}

bool PosixFileLayer::SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open folder", folder);
        return false;
    }
    // A new or renamed entry is sure to survive a crash only once its folder is flushed; syncing
    // the file alone need not cover its name.
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = Why("cannot flush folder", folder);
    ::close(fd);
    return ok;
}
