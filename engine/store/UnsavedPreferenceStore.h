#pragma once

#include "engine/store/MemoryPreferenceStore.h"

// The store of a run with no usable data folder: play goes on in memory, and the quit reports
// that nothing reached the disk, as a failed last commit does.
class UnsavedPreferenceStore final : public MemoryPreferenceStore {
  public:
    bool CommitAtQuit() override {
        MemoryPreferenceStore::CommitAtQuit();
        return false;
    }
};
