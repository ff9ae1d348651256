#pragma once

#include <chrono>

// The calendar time in UTC, for what lasts across sessions (an advertisement's age). The host
// may stand another clock in its place (tests move it by hours).
namespace WallClock {
std::chrono::system_clock::time_point UtcNow();
}  // namespace WallClock
