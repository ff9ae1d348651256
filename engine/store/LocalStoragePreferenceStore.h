#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/LogSink.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/StorageArea.h"

// The preference store in a browser: the whole store, in the same format as the desktop's file
// (PreferenceStoreFormat), under one localStorage key, written synchronously by every commit
// (there is no writer thread on the web). Its refusals are the file store's: a value that
// cannot be read is moved aside under another key, never overwritten, with one error line,
// and the game starts empty; a failed write (a full quota) keeps everything in memory, is
// logged once, and the next commit tries again.
//
// Other tabs of the same game share the storage. A commit writes only over the value this
// store itself read or wrote last: finding another there (another tab saved since), it writes
// nothing, then or ever again, and says so through `displaced`, so that the page can stop this
// tab's game rather than lose the other's progress.
class LocalStoragePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr const char* kKey = "preferences.store";

    // Reads the stored value now, moving a bad one aside.
    LocalStoragePreferenceStore(std::shared_ptr<StorageArea> storage, LogSink log,
                                std::function<void()> displaced = {});

    // Also true after a failed write, so that the next frame's commit retries.
    bool Dirty() const override { return !stopped_ && (dirty_ || writeFailed_); }
    void Commit() override;
    // False when the last commit could not be written (already said in its error line).
    bool CommitAtQuit() override;
    // Another tab plays from now on: nothing more is written (the page commits first).
    void StopSaving() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

    // Commits that reached the storage.
    int StorageCommits() const { return storageCommits_; }

  private:
    void Open();
    // Moves the bad value to KEY.bad-TIMESTAMP; the new key, or empty on failure.
    std::string MoveAside(std::string& error);
    void Log(const std::string& text) const;

    std::shared_ptr<StorageArea> storage_;
    LogSink log_;
    std::function<void()> displaced_;
    std::optional<std::string> lastSeen_;  // what this store last read or wrote under kKey
    bool stopped_ = false;
    bool badValueInPlace_ = false;  // a bad value not yet moved aside: never written over
    bool writeFailed_ = false;
    bool failureReported_ = false;  // the current run of failed writes has been logged
    int storageCommits_ = 0;
};
