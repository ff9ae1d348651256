#pragma once

#include <optional>
#include <string>

// Where PlayerPrefs keeps its strings. Set and Delete change memory at once; Commit writes
// the whole store out (the engine calls it at the end of any frame that changed something,
// and when the app goes to the background or quits).
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool Has(const std::string& key) const = 0;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    // True when memory holds changes not yet committed.
    virtual bool Dirty() const = 0;
    virtual void Commit() = 0;
    // Blocks until every commit made so far is on disk or has failed (a store may write in the
    // background so that no frame waits for the disk). For quitting, going to the background
    // and scripted runs that must know what is on disk.
    virtual void WaitForDisk() {}
    // At quit: commits what is left and waits for the disk. False when the last commit could
    // not be written (the player's latest changes are lost), which the store has then said in
    // one error line.
    virtual bool CommitAtQuit() {
        if (Dirty()) Commit();
        WaitForDisk();
        return true;
    }
};
