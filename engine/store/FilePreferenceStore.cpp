#include "engine/store/FilePreferenceStore.h"

#include <utility>

#include "engine/store/AsideName.h"

FilePreferenceStore::FilePreferenceStore(std::string folder, std::shared_ptr<FileLayer> files,
                                         LogSink log, NoticeSink notice)
    : folder_(std::move(folder)),
      files_(std::move(files)),
      log_(std::move(log)),
      notice_(std::move(notice)) {
    path_ = folder_ + "/" + kFileName;
    tempPath_ = path_ + ".tmp";
    Open();
    writer_ = std::thread([this] { WriterLoop(); });
}

FilePreferenceStore::~FilePreferenceStore() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void FilePreferenceStore::Log(const std::string& text) const {
    if (log_) log_(LogLevel::Error, text);
}

std::string FilePreferenceStore::MoveAside(const std::string& path, const std::string& kind,
                                           std::string& error) {
    const std::string target =
        AsideName(path, kind, [this](const std::string& name) { return files_->Exists(name); });
    if (target.empty()) {
        error = kNoFreeAsideName;
        return "";
    }
    if (!files_->Rename(path, target, error)) return "";
    // Best effort: the rename is already done, and a lost rename only brings the file back.
    std::string ignored;
    files_->SyncFolder(folder_, ignored);
    return target;
}

void FilePreferenceStore::Open() {
    std::string error;
    // A temporary file left by an interrupted commit was never the saved state: the commit it
    // belonged to never finished, and the store file holds the last one that did. Removed, it
    // is nothing wrong: only a notice, never an error line.
    if (files_->Exists(tempPath_)) {
        if (!files_->Remove(tempPath_, error))
            Log("preferences: an interrupted save left " + tempPath_ +
                " and it cannot be removed (" + error + ")");
        else if (notice_)
            notice_("preferences: an interrupted save left " + tempPath_ + "; removed it");
    }

    std::string text, reason;
    switch (files_->ReadFile(path_, kMaxFileBytes, text, error)) {
        case FileLayer::ReadResult::Missing:
            return;
        case FileLayer::ReadResult::Ok:
            if (Decode(text, values_, reason)) return;
            break;
        case FileLayer::ReadResult::Failed:
            reason = error;
            break;
    }
    values_.clear();
    std::string aside = MoveAside(path_, "bad", error);
    if (aside.empty()) {
        // Never written over: commits fail until the file can be moved.
        badFileInPlace_ = true;
        failureReported_ = true;
        Log("preferences: " + path_ + " is unreadable (" + reason +
            ") and cannot be moved aside (" + error + "); starting empty, nothing is saved");
    } else {
        Log("preferences: " + path_ + " is unreadable (" + reason + "); kept as " + aside +
            ", starting empty");
    }
}

bool FilePreferenceStore::WriteAll(const std::string& text, std::string& error) {
    // The move is tried again before each save; until it works, the rename below would destroy the
    // unreadable file.
    if (badFileInPlace_) {
        if (MoveAside(path_, "bad", error).empty()) return false;
        badFileInPlace_ = false;
    }
    int file = files_->Create(tempPath_, error);
    if (file < 0) return false;
    std::string ignored;
    // The flush comes before the rename, or a power loss could leave the store's name on
    // incomplete data.
    bool ok = files_->Write(file, text, error) && files_->Sync(file, error);
    // Close runs even after a failed write, to release the handle; its own message is then
    // discarded so that the first cause is the one reported.
    ok = files_->Close(file, ok ? error : ignored) && ok;
    if (!ok || !files_->Rename(tempPath_, path_, error)) {
        // Removed, so that the next start does not take it for an interrupted save.
        files_->Remove(tempPath_, ignored);
        return false;
    }
    // A failed folder flush counts as a failed save although the new file is in place, so the same
    // values are written again.
    return files_->SyncFolder(folder_, error);
}

void FilePreferenceStore::WriterLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (!pending_) return;  // stopping, and everything committed is written
        std::string text = std::move(*pending_);
        // Moving the text out leaves the optional engaged; without the reset the loop would take
        // an empty snapshot next.
        pending_.reset();
        writing_ = true;
        // Released during the disk work, so Commit can leave a newer snapshot without waiting.
        lock.unlock();
        std::string error;
        const bool ok = WriteAll(text, error);
        lock.lock();
        writing_ = false;
        if (ok) {
            ++diskCommits_;
            writeError_.clear();
            failureReported_ = false;
        } else {
            writeError_ = error;
        }
        // A newer snapshot will be tried anyway; otherwise the next frame's commit retries.
        writeFailed_ = !ok && !pending_;
        // With a newer snapshot waiting the store is not idle yet, so waiters sleep on until that
        // one is written.
        if (!pending_) idle_.notify_all();
    }
}

// Logs a run of failures once; the message is built under the lock but logged after it, so the
// sink never runs with mutex_ held.
void FilePreferenceStore::ReportWriteFailure() {
    std::string message;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writeError_.empty() || failureReported_) return;
        failureReported_ = true;
        message = "preferences: cannot save to " + path_ + " (" + writeError_ + "); will retry";
    }
    Log(message);
}

bool FilePreferenceStore::Dirty() const {
    return dirty_ || writeFailed_;
}

// Overwrites a snapshot the writer has not taken yet: if three commits arrive during one write,
// only the last of them is written, so commits_ grows by three and diskCommits_ by one for them.
void FilePreferenceStore::Commit() {
    ReportWriteFailure();
    std::string text = Encode(values_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(text);
        // The new snapshot is itself the retry, so the old failure no longer makes the store
        // dirty.
        writeFailed_ = false;
    }
    wake_.notify_one();
    dirty_ = false;
    ++commits_;
}

void FilePreferenceStore::WaitForDisk() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !writing_; });
    }
    ReportWriteFailure();
}

bool FilePreferenceStore::CommitAtQuit() {
    if (Dirty()) Commit();  // a failed write is tried once more
    std::string message;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waits here and not through WaitForDisk, whose report would promise a retry that quitting
        // rules out.
        idle_.wait(lock, [this] { return !pending_ && !writing_; });
        if (writeError_.empty()) return true;
        failureReported_ = true;  // this line says it all
        message = "preferences: quitting without the last changes: cannot save to " + path_ + " (" +
                  writeError_ + ")";
    }
    Log(message);
    return false;
}

int FilePreferenceStore::DiskCommits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return diskCommits_;
}
