/*
 * Holds preferences in a map and tracks whether a commit is due: changes set a flag, and a commit
 * clears it and counts itself. Nothing is saved here, so a derived store that saves overrides
 * Commit and does that bookkeeping itself.
 */
#pragma once

#include <map>

#include "platform/PreferenceStore.h"

// A store that never touches the disk: for tests, and the base the file store builds on.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    bool Has(const std::string& key) const override { return values_.count(key) != 0; }
    std::optional<std::string> Get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void Set(const std::string& key, const std::string& value) override {
        values_[key] = value;
        dirty_ = true;
    }
    void Delete(const std::string& key) override {
        // Removing an absent key asks for no commit, whereas Set marks the store even for an equal
        // value.
        if (values_.erase(key) != 0) dirty_ = true;
    }
    bool Dirty() const override { return dirty_; }
    void Commit() override {
        dirty_ = false;
        ++commits_;
    }

    int Commits() const { return commits_; }
    const std::map<std::string, std::string>& Values() const { return values_; }

  protected:
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
    int commits_ = 0;
};
