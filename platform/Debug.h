#pragma once

#include <string_view>

// The debug log, which the player never sees. Headless, each line goes to standard output
// as "log: TEXT" or "error: TEXT".
namespace Debug {
void Log(std::string_view text);
void LogError(std::string_view text);
}  // namespace Debug
