/*
 * Loads a regular file into a string under a byte limit, in a buffer that starts at the reported
 * size and grows as bytes arrive. The limit is tested twice, against the reported size and against
 * the bytes really read. Refusals before the buffer is sized leave text alone; later ones leave it
 * partly filled.
 */
#include "engine/store/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {
std::string TooLarge(const std::string& path, std::size_t maxBytes) {
    // The shift rounds down to whole MiB: 1572864 bytes prints as 1 MiB, with the exact count
    // after it.
    return path + ": larger than " + std::to_string(maxBytes >> 20) + " MiB (" +
           std::to_string(maxBytes) + " bytes), the most a scene, template or data file may hold";
}
}  // namespace

bool ReadFileText(const std::string& path, std::string& text, std::string& error) {
    // One below the maximum, because maxBytes + 1 is computed below and must not wrap to zero.
    return ReadFileText(path, text, error, std::numeric_limits<std::size_t>::max() - 1);
}

bool ReadFileText(const std::string& path, std::string& text, std::string& error,
                  std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": cannot read the file";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = path + ": not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error = TooLarge(path, maxBytes);
        return false;
    }
    // Read to the end rather than to the size seen: the file may change while it is read.
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used > maxBytes) {
            ::close(fd);
            error = TooLarge(path, maxBytes);
            return false;
        }
        // Growth stops one byte past the limit: with maxBytes 10 the buffer reaches at most 11,
        // and an eleventh byte proves the file too large.
        if (used == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            error = path + ": cannot read the file";
            return false;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(used);
    return true;
}
