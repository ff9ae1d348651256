/*
 * Sets two glibc malloc thresholds for the process and remembers in g_kept whether both were
 * accepted; with another heap, g_kept stays false.
 */
#include "engine/runtime/SceneHeap.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace {
bool g_kept = false;
}

void SceneHeap::KeepFreedScenesForTheNext() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    if (g_kept) return;
    // mallopt returns 1 on success; after a refusal a later call tries again.
    g_kept = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptBytes)) == 1 &&
             mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes)) == 1;
#endif
}

bool SceneHeap::Kept() {
    return g_kept;
}
