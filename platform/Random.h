#pragma once

// The game's random source, seeded by the host (--seed).
namespace Random {
// An integer in [lo, hi); lo when the range is empty.
int Range(int lo, int hi);
}  // namespace Random
