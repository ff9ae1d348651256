#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Info, Error };

// Where debug-log lines go: standard output headless, the terminal on desktop, a list in tests.
using LogSink = std::function<void(LogLevel, std::string_view)>;
