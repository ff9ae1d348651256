/*
 * Holds the preferences in memory and mirrors them as one encoded string in browser storage.
 * Construction reads and decodes that string; a commit compares what storage holds now with
 * lastSeen_, then encodes the whole map and writes it. lastSeen_ has to follow each read, write or
 * move made here, or this store's own change would pass for another tab's.
 */
#include "engine/store/LocalStoragePreferenceStore.h"

#include <utility>

#include "engine/store/AsideName.h"
#include "engine/store/PreferenceStoreFormat.h"

namespace {
std::string Quoted(const std::string& key) {
    return "localStorage \"" + key + "\"";
}
}  // namespace

LocalStoragePreferenceStore::LocalStoragePreferenceStore(std::shared_ptr<StorageArea> storage,
                                                         LogSink log,
                                                         std::function<void()> displaced)
    : storage_(std::move(storage)), log_(std::move(log)), displaced_(std::move(displaced)) {
    Open();
}

void LocalStoragePreferenceStore::Log(const std::string& text) const {
    if (log_) log_(LogLevel::Error, text);
}

std::string LocalStoragePreferenceStore::MoveAside(std::string& error) {
    const std::string aside =
        AsideName(kKey, "bad", [this](const std::string& key) { return storage_->Has(key); });
    if (aside.empty()) {
        error = kNoFreeAsideName;
        return "";
    }
    return storage_->Move(kKey, aside, error) ? aside : std::string();
}

void LocalStoragePreferenceStore::Open() {
    std::optional<std::string> text = storage_->Read(kKey);
    // Set even when the text proves bad: if it cannot be moved aside it stays under the key, and
    // the next commit must still recognise it.
    lastSeen_ = text;
    if (!text) return;
    std::string reason;
    if (PreferenceStoreFormat::Decode(*text, values_, reason)) return;
    values_.clear();
    std::string error;
    std::string aside = MoveAside(error);
    if (!aside.empty()) {
        // The move emptied the key, so the next commit expects to find nothing there.
        lastSeen_.reset();
        Log("preferences: " + Quoted(kKey) + " is unreadable (" + reason + "); kept as " +
            Quoted(aside) + ", starting empty");
    } else {
        badValueInPlace_ = true;
        // The line logged below covers this failure, so commits stay quiet about it until one
        // succeeds.
        failureReported_ = true;
        Log("preferences: " + Quoted(kKey) + " is unreadable (" + reason +
            ") and cannot be moved aside (" + error + "); starting empty, nothing is saved");
    }
}

void LocalStoragePreferenceStore::Commit() {
    // Cleared before the outcome is known; after a failed write, writeFailed_ is what keeps
    // Dirty() true.
    dirty_ = false;
    ++commits_;
    if (stopped_) return;
    if (storage_->Read(kKey) != lastSeen_) {
        // Another tab has saved since: its record is the newer one, and stays.
        stopped_ = true;
        if (log_)
            log_(LogLevel::Info,
                 "preferences: another tab has saved since; this one saves no more");
        if (displaced_) displaced_();
        return;
    }
    std::string error;
    bool ok = !badValueInPlace_ || !MoveAside(error).empty();
    if (ok) {
        // Forgotten before the write is tried: should that write fail, the retry finds an empty
        // key and must not take it for another tab's doing.
        if (badValueInPlace_) lastSeen_.reset();
        badValueInPlace_ = false;
        std::string text = PreferenceStoreFormat::Encode(values_);
        ok = storage_->Write(kKey, text, error);
        if (ok) lastSeen_ = std::move(text);
    }
    writeFailed_ = !ok;
    if (ok) {
        ++storageCommits_;
        failureReported_ = false;
        return;
    }
    if (failureReported_) return;
    failureReported_ = true;
    Log("preferences: cannot save to " + Quoted(kKey) + " (" + error + "); will retry");
}

bool LocalStoragePreferenceStore::CommitAtQuit() {
    if (Dirty()) Commit();
    return !writeFailed_;
}
