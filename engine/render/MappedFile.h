#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A file's bytes, read only. On desktop the file is mapped: only the pages that are used are
// read in, and they are the system's shared copy rather than memory of the game's own (a font
// of which a screen uses a few dozen letters). In the browser, whose files live in memory
// anyway, it is read whole.
class MappedFile {
  public:
    // Null when the file is missing, unreadable or empty.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

  private:
    MappedFile() = default;

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::vector<unsigned char> read_;  // the bytes, where the file is read rather than mapped
};
