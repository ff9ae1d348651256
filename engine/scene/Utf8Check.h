#pragma once

#include <string>
#include <string_view>

// Where the first byte that is not well-formed UTF-8 sits (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, a code point above U+10FFFF), or npos.
std::size_t FirstInvalidUtf8Byte(std::string_view text);

// The text with control characters written as \u00XX and bytes that are not UTF-8 as \xNN:
// messages quote what a file holds, and a NUL or a stray byte must not cut or garble them.
std::string PrintableText(std::string_view text);
