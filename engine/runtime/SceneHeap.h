#pragma once

// A scene change frees one scene and builds the next straight away. Left to itself, glibc's
// heap gives a large freed scene's pages back to the system and then asks for them again,
// each one faulted in and cleared by the kernel: a cost that grows with the scene and lands
// on every scene change. So the heap keeps what a scene freed for the next one, and serves
// the scene file's text and the reader's blocks itself rather than as mappings of their own
// (a mapping goes back to the system when freed). Once per process; nothing where the heap
// is not glibc's (the web build's, or a sanitizer's).
class SceneHeap {
  public:
    // Freed memory kept in the heap before any goes back to the system.
    static constexpr long kKeptBytes = 64L << 20;
    // Blocks up to this size come from the heap.
    static constexpr long kHeapBlockBytes = 32L << 20;

    static void KeepFreedScenesForTheNext();
    // Whether this process's heap is set up so (false where there is nothing to set).
    static bool Kept();
};
