#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The few file operations the preference store makes, so that a test double can stand in for
// the disk and model what survives a power loss. Paths are plain strings; every failing call
// returns false (or -1) and says why in error.
class FileLayer {
  public:
    enum class ReadResult { Ok, Missing, Failed };

    virtual ~FileLayer() = default;

    // The whole file, refused (Failed) when it is larger than maxBytes.
    virtual ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                std::string& error) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Creates the file, or empties it, for writing, readable by the owner only. A handle >= 0.
    virtual int Create(const std::string& path, std::string& error) = 0;
    virtual bool Write(int file, std::string_view data, std::string& error) = 0;
    // Flushes the file's data to the disk.
    virtual bool Sync(int file, std::string& error) = 0;
    virtual bool Close(int file, std::string& error) = 0;
    // Replaces `to` atomically.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Flushes the folder's entries (names created, renamed) to the disk.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;
};
