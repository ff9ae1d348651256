#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The few file operations the preference store and the screen capture make, so that a test
// double can stand in for the disk and model what survives a power loss. Paths are plain
// strings; every failing call returns false (or -1) and says why in error.
class FileLayer {
  public:
    enum class ReadResult { Ok, Missing, Failed };
    // What a name is. A symbolic link is the link itself, never what it points to.
    enum class Kind { Missing, Regular, Folder, SymbolicLink, Fifo, Device, Socket };

    virtual ~FileLayer() = default;

    // The whole file, refused (Failed) when it is larger than maxBytes or not a regular file.
    // Never waits for a writer, as a FIFO would have it do.
    virtual ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                std::string& error) = 0;
    virtual Kind KindOf(const std::string& path) = 0;
    bool Exists(const std::string& path) { return KindOf(path) != Kind::Missing; }
    // Creates the regular file, or empties it, for writing, readable by the owner only; refuses
    // a name where anything else stands. A handle >= 0.
    virtual int Create(const std::string& path, std::string& error) = 0;
    // Like Create, but refuses a name that is taken by anything at all.
    virtual int CreateNew(const std::string& path, std::string& error) = 0;
    // Writes all of data; a short write is a failure.
    virtual bool Write(int file, std::string_view data, std::string& error) = 0;
    // Flushes the file's data to the disk.
    virtual bool Sync(int file, std::string& error) = 0;
    virtual bool Close(int file, std::string& error) = 0;
    // Replaces `to` atomically.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    virtual bool Remove(const std::string& path, std::string& error) = 0;
    // The permission bits of the regular file at path, or -1 (a double without modes: -1).
    virtual int ModeOf(const std::string& /*path*/) { return -1; }
    // Sets the permission bits of an open file.
    virtual bool SetMode(int /*file*/, int /*mode*/, std::string& /*error*/) { return true; }
    // Flushes the folder's entries (names created, renamed) to the disk.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;

    // "a folder", "a FIFO", ... for messages.
    static const char* Describe(Kind kind);
};
