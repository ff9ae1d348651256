#pragma once

#include <string>

// Configuration values of the build: the records of assets/data/FILE.json, whose members are
// strings. A missing file or member is written to the debug log as an error and reads as "".
namespace Config {
std::string Get(const std::string& file, const std::string& key);
}  // namespace Config
