// Stored progress records written out by hand, member by member, as the game writes them.
#pragma once

#include <cstdint>
#include <string>

// A JSON array of n booleans, all false except the one at trueAt.
inline std::string Bools(std::size_t n, std::size_t trueAt = SIZE_MAX) {
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i)
        s += std::string(i ? "," : "") + (i == trueAt ? "true" : "false");
    return s + "]";
}

// A record with its five members in the stored order.
inline std::string RecordText(const std::string& get, const std::string& use,
                              const std::string& open, const std::string& hint,
                              const std::string& flags) {
    return "{\"getItemFlag\":" + get + ",\"useItemFlag\":" + use + ",\"openflags\":" + open +
           ",\"hintflags\":" + hint + ",\"flags\":" + flags + "}";
}

// Every puzzle solved and every item taken and used: the lodge as it ends, every panel open.
inline std::string AllSolvedRecord() {
    auto all = [](std::size_t n) {
        std::string s = "[";
        for (std::size_t i = 0; i < n; ++i) s += i ? ",true" : "true";
        return s + "]";
    };
    return RecordText(all(28), all(28), all(38), all(50), all(38));
}
