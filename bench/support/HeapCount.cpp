/*
 * Replaces the program's global operator new and delete with malloc and free, adding to a shared
 * counter while a flag set by Start and cleared by Stop is up. Count keeps its value until the
 * next Start.
 */
#include "bench/support/HeapCount.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long long g_allocations = 0;
}  // namespace

namespace HeapCount {
void Start() {
    g_allocations = 0;
    g_counting = true;
}
void Stop() {
    g_counting = false;
}
long long Count() {
    return g_allocations;
}
}  // namespace HeapCount

// GCC cannot see that these replacements pair malloc with free throughout.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // takes one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding counts an array allocation once, in the single-object form.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
