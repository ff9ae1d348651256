#pragma once

// Counts the heap allocations made between Start and Stop, for the benchmarks that promise a
// frame makes none. Every benchmark links it; outside Start and Stop it only passes through.
namespace HeapCount {
void Start();  // from zero
void Stop();
long long Count();  // allocations counted by the last Start and Stop
}  // namespace HeapCount
