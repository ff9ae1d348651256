#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/FileLayer.h"

// An in-memory disk that remembers what has been flushed. After a power loss only flushed
// names and flushed bytes are sure to be there; unflushed data may be lost, torn or kept, and
// unflushed renames and new names may or may not have reached the disk. A crash can be set
// to happen before any step (every call that changes the disk counts as one step).
class PowerLossFileLayer : public FileLayer {
  public:
    enum class Unflushed { Lost, Torn, Kept };

    // Starts with these files, all flushed.
    explicit PowerLossFileLayer(const std::map<std::string, std::string>& files = {});

    ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                        std::string& error) override;
    Kind KindOf(const std::string& path) override;  // only regular files are modelled
    int Create(const std::string& path, std::string& error) override;
    int CreateNew(const std::string& path, std::string& error) override;
    bool Write(int file, std::string_view data, std::string& error) override;
    bool Sync(int file, std::string& error) override;
    bool Close(int file, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;

    // The power goes before step `step` (0 = the next step from now); that step and every
    // later one fail.
    void CrashBeforeStep(int step) { crashAt_ = steps_ + step; }
    bool Crashed() const { return crashed_; }
    int Steps() const { return steps_; }
    // An I/O error (a full disk, a read-only folder) for the calls this answers true to,
    // named by operation ("create", "write", "sync", "close", "rename", "remove",
    // "syncfolder").
    std::function<bool(const std::string& op, const std::string& path)> failIf;

    // The files as the program sees them now.
    std::map<std::string, std::string> Files() const;
    // What the disk holds when it starts again.
    std::map<std::string, std::string> AfterPowerLoss(Unflushed data,
                                                      bool unflushedNamesKept) const;

  private:
    struct Inode {
        std::string data, flushed;
    };
    bool Step(const std::string& op, const std::string& path, std::string& error);

    std::map<std::string, std::shared_ptr<Inode>> names_, flushedNames_;
    std::map<int, std::shared_ptr<Inode>> open_;
    int nextHandle_ = 3;
    int steps_ = 0;
    int crashAt_ = -1;
    bool crashed_ = false;
};
