#pragma once

#include <string>
#include <string_view>

// A text as one output line: a newline or another control character inside it (an address,
// a name from a data file) is written as an escape, so no text can start a line of its own
// and pass for an answer or a log line.
std::string OneLine(std::string_view text);
