#pragma once

#include <string>
#include <utility>

#include "Scripts/Ids/IdList.h"
#include "platform/Registry.h"

namespace GameIds {

// The names of a list's members by value, for DescribeEnum. Values below the list's first are
// reserved slots, named "Reserved0" and on; Max is not a name.
template <std::size_t N>
EnumInfo NamesByValue(std::string enumName, const std::array<IdListEntry, N>& list) {
    EnumInfo info;
    info.name = std::move(enumName);
    for (std::int32_t v = 0; v < list.front().value; ++v)
        info.members.push_back("Reserved" + std::to_string(v));
    for (const IdListEntry& entry : list) info.members.emplace_back(entry.name);
    return info;
}

}  // namespace GameIds
