#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/runtime/LogSink.h"
#include "engine/store/FileLayer.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStoreFormat.h"

// The preference store on disk: one file in the player's data folder, replaced whole on every
// commit (temporary file, flush, rename over the old one, flush the folder), so that a crash or
// power loss at any moment leaves either the old or the new store. A file that cannot be read
// is moved aside, never overwritten; a failed commit keeps everything in memory, removes its
// temporary file and retries, and one still failing at quit is said in one error line.
//
// Commit only takes a snapshot: a writer thread of the store's own does the disk work, so a
// frame never waits for the disk. Snapshots not yet written are replaced by newer ones, so a
// burst of commits costs one write. Errors are logged on the thread that commits.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.store";
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Said to whoever runs the game, outside the debug log: what the store put right by itself.
    using NoticeSink = std::function<void(std::string_view)>;

    // Reads the store file now (moving a bad one aside) and starts the writer.
    FilePreferenceStore(std::string folder, std::shared_ptr<FileLayer> files, LogSink log,
                        NoticeSink notice = {});
    // Finishes the writes already committed.
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    // Also true after a failed write, so that the next frame's commit retries.
    bool Dirty() const override;
    void Commit() override;
    void WaitForDisk() override;
    bool CommitAtQuit() override;

    // Commits that reached the disk.
    int DiskCommits() const;
    const std::string& Path() const { return path_; }
    const std::string& TempPath() const { return tempPath_; }

    // The file's contents (PreferenceStoreFormat).
    static std::string Encode(const std::map<std::string, std::string>& values) {
        return PreferenceStoreFormat::Encode(values);
    }
    static bool Decode(std::string_view text, std::map<std::string, std::string>& values,
                       std::string& reason) {
        return PreferenceStoreFormat::Decode(text, values, reason);
    }

  private:
    void Open();
    // Renames a bad file to NAME.KIND-TIMESTAMP beside it; the new name, or empty on failure.
    std::string MoveAside(const std::string& path, const std::string& kind, std::string& error);
    bool WriteAll(const std::string& text, std::string& error);  // writer thread
    void WriterLoop();
    void ReportWriteFailure();
    void Log(const std::string& text) const;

    std::string folder_, path_, tempPath_;
    std::shared_ptr<FileLayer> files_;
    LogSink log_;
    NoticeSink notice_;
    bool badFileInPlace_ = false;  // writer thread once started: a bad file not yet moved aside

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;  // the newest snapshot not yet taken by the writer
    bool writing_ = false;
    bool stop_ = false;
    std::string writeError_;        // why the newest write failed; empty when it worked
    bool failureReported_ = false;  // the current run of failures has been logged
    int diskCommits_ = 0;
    std::atomic<bool> writeFailed_{false};  // the newest write failed and none is pending
    std::thread writer_;
};
