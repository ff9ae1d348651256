#pragma once

namespace Time {
// Game time since the app started, and the length of the current frame, in seconds.
double Now();
float DeltaTime();
}  // namespace Time
