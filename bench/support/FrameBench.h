#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/HeapCount.h"

// Times frame() as the benchmark's loop and reports the heap allocations it made per frame.
template <class Frame>
void TimeFramesCountingAllocations(benchmark::State& state, Frame&& frame) {
    long long frames = 0;
    HeapCount::Start();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    HeapCount::Stop();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(HeapCount::Count()) / frames : 0.0);
}

// The heap allocations of that many frames, outside any timing.
template <class Frame>
long long AllocationsIn(int frames, Frame&& frame) {
    HeapCount::Start();
    for (int i = 0; i < frames; ++i) frame();
    HeapCount::Stop();
    return HeapCount::Count();
}
