/*
 * Gets a file's bytes into one contiguous range by one of two routes fixed at compile time,
 * mapping or a single read, and gives the range back when the object dies.
 */
#include "engine/render/MappedFile.h"

#include <fstream>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
    std::unique_ptr<MappedFile> file(new MappedFile());
#ifndef __EMSCRIPTEN__
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* at = MAP_FAILED;
    // An empty file is left out because mmap refuses a length of zero; at then stays MAP_FAILED
    // and Open returns null.
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        at = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);  // the mapping keeps the file
    if (at == MAP_FAILED) return nullptr;
    file->data_ = static_cast<const unsigned char*>(at);
    file->size_ = static_cast<std::size_t>(info.st_size);
#else
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    // Read at its size in one go: grown as it is read, the buffer ends up a third larger.
    const std::streamoff size = in.tellg();
    // tellg gives -1 when it fails, so this covers that as well as the empty file.
    if (size <= 0) return nullptr;
    file->read_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file->read_.data()), size)) return nullptr;
    file->data_ = file->read_.data();
    file->size_ = file->read_.size();
#endif
    return file;
}

MappedFile::~MappedFile() {
#ifndef __EMSCRIPTEN__
    if (read_.empty()) munmap(const_cast<unsigned char*>(data_), size_);
#endif
}
