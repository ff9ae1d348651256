#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// One member of an identifier list: the name scene files and scripts write, and the value the
// progress record stores it under.
struct IdListEntry {
    std::string_view name;
    std::int32_t value;
};

// A list is a macro LIST(X) of X(Name, value) lines; these turn it into enumerators and into
// list entries, so an enumeration, its names and its array size all come from the one list.
#define HEARTHSIDE_ID_ENUMERATOR(name, value) name = value,
#define HEARTHSIDE_ID_ENTRY(name, value) IdListEntry{#name, value},

namespace GameIds {

// The values index arrays of the progress record, so they count up by one in list order: no
// gap, no repeat.
template <std::size_t N>
constexpr bool CountsUpByOne(const std::array<IdListEntry, N>& list) {
    for (std::size_t i = 1; i < N; ++i)
        if (list[i].value != list[0].value + static_cast<std::int32_t>(i)) return false;
    return true;
}

// The length of the record array a list indexes: one past its last value.
template <std::size_t N>
constexpr std::size_t ArrayLength(const std::array<IdListEntry, N>& list) {
    return static_cast<std::size_t>(list[N - 1].value) + 1;
}

}  // namespace GameIds
