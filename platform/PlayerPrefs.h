#pragma once

#include <string>

// The key-value preference store of strings. Changes are in memory at once; the engine
// commits them to disk at the end of the frame.
namespace PlayerPrefs {
bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
}  // namespace PlayerPrefs
