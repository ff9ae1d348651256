#pragma once

#include <memory>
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
class LocalStoragePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr const char* kKey = "preferences.store";

    // Reads the stored value now, moving a bad one aside.
    LocalStoragePreferenceStore(std::shared_ptr<StorageArea> storage, LogSink log);

    // Also true after a failed write, so that the next frame's commit retries.
    bool Dirty() const override { return dirty_ || writeFailed_; }
    void Commit() override;
    // False when the last commit could not be written (already said in its error line).
    bool CommitAtQuit() override;

    // Commits that reached the storage.
    int StorageCommits() const { return storageCommits_; }

  private:
    void Open();
    // Moves the bad value to KEY.bad-TIMESTAMP; the new key, or empty on failure.
    std::string MoveAside(std::string& error);
    void Log(const std::string& text) const;

    std::shared_ptr<StorageArea> storage_;
    LogSink log_;
    bool badValueInPlace_ = false;  // a bad value not yet moved aside: never written over
    bool writeFailed_ = false;
    bool failureReported_ = false;  // the current run of failed writes has been logged
    int storageCommits_ = 0;
};
