#pragma once

#include <string>
#include <string_view>

// Where the first byte that is not well-formed UTF-8 sits (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, a code point above U+10FFFF), or npos.
std::size_t FirstInvalidUtf8Byte(std::string_view text);
