#pragma once

#include <map>
#include <string>
#include <string_view>

// How a whole preference store is written down, on disk and in the browser alike: a header
// line, the entry count, each entry as "KEYLEN VALUELEN" then the key and the value on lines
// of their own, keys in byte order, and a CRC-32 of all that. Binary-safe, and a torn or flipped
// text never reads as a good one.
namespace PreferenceStoreFormat {
std::string Encode(const std::map<std::string, std::string>& values);
// False, with values empty and the reason, for anything Encode did not write.
bool Decode(std::string_view text, std::map<std::string, std::string>& values, std::string& reason);
}  // namespace PreferenceStoreFormat
