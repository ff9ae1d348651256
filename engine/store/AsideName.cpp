/*
 * Builds an unused name for a file to be set aside, stamped with the current UTC second.
 */
#include "engine/store/AsideName.h"

#include <ctime>

namespace {
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}
}  // namespace

std::string AsideName(const std::string& name, const std::string& kind,
                      const std::function<bool(const std::string&)>& taken) {
    const std::string base = name + "." + kind + "-" + UtcStamp();
    std::string target = base;
    // Counting starts at 2 because the bare name was the first try; with a limit of 1000, "-1000"
    // is the last suffix tested.
    for (int n = 2; taken(target); ++n) {
        if (n > kAsideNameTries) return "";
        target = base + "-" + std::to_string(n);
    }
    return target;
}
