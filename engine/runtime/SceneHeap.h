#pragma once

#include <cstddef>

// How the game's heap treats what it frees, set once per process. Left to itself, glibc's heap
// does two things that cost the game:
//  - it gives a large freed scene's pages back to the system and then asks for them again,
//    each one faulted in and cleared by the kernel: a cost that grows with the scene and lands
//    on every scene change and restart. So freed memory stays in the heap for the next scene.
//  - it raises the size from which a block is mapped on its own to the largest block freed so
//    far, after which every smaller large buffer (a picture as it is drawn, a driver's copy of
//    a texture) stays in the heap, resident, for good. So that size stays fixed: blocks of
//    kMappedBlockBytes and more go back to the system as soon as they are freed, and what a
//    scene is built from (its objects, the reader's value chunks) is made of smaller blocks
//    that the heap hands out again.
// Nothing is set where the heap is not glibc's (the web build's, or a sanitizer's).
class SceneHeap {
  public:
    // Freed memory kept in the heap before any goes back to the system.
    static constexpr long kKeptBytes = 64L << 20;
    // Blocks of this size and more are mapped of their own.
    static constexpr std::size_t kMappedBlockBytes = 128 << 10;

    static void KeepFreedScenesForTheNext();
    // Whether this process's heap is set up so (false where there is nothing to set).
    static bool Kept();
};
