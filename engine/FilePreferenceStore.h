#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/FileLayer.h"
#include "engine/LogSink.h"
#include "engine/MemoryPreferenceStore.h"

// The preference store on disk: one file in the player's data folder, replaced whole on every
// commit (temporary file, flush, rename over the old one, flush the folder), so that a crash or
// power loss at any moment leaves either the old or the new store. A file that cannot be read
// is moved aside, never overwritten; a failed commit keeps everything in memory and retries.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.store";
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    FilePreferenceStore(std::string folder, std::shared_ptr<FileLayer> files, LogSink log);

    // Writes the store to disk; on failure it stays dirty, and the error is logged once until
    // a commit succeeds again. Commits() counts the commits that reached the disk.
    void Commit() override;

    const std::string& Path() const { return path_; }
    const std::string& TempPath() const { return tempPath_; }

    // The file format: a header line, the entry count, each entry as "KEYLEN VALUELEN" then the
    // key and the value on lines of their own, and a CRC-32 of all that. Binary-safe, and a
    // torn or flipped file never reads as a good one.
    static std::string Encode(const std::map<std::string, std::string>& values);
    static bool Decode(std::string_view text, std::map<std::string, std::string>& values,
                       std::string& reason);

  private:
    void Open();
    // Renames a bad file to NAME.KIND-TIMESTAMP beside it; the new name, or empty on failure.
    std::string MoveAside(const std::string& path, const std::string& kind, std::string& error);
    bool WriteAll(std::string& error);
    void Log(const std::string& text) const;

    std::string folder_, path_, tempPath_;
    std::shared_ptr<FileLayer> files_;
    LogSink log_;
    bool badFileInPlace_ = false;  // a bad store file could not be moved aside yet
    bool failing_ = false;         // the last commit failed and said so
};
