#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Ids/GimmickFlags.h"
#include "Scripts/Ids/HintFlags.h"
#include "Scripts/Ids/ItemTypes.h"

// The progress record: yes/no facts indexed by Item::Type, SaveManager::Flag and Hint::HintFlag.
// Fixed-size arrays, so no record can ever have the wrong sizes.
struct SaveData {
    // The lengths come from the identifier lists, as the enumerations' Max members do.
    static constexpr std::size_t kItems = GameIds::kItemTypeCount;
    static constexpr std::size_t kGimmicks = GameIds::kGimmickFlagCount;
    static constexpr std::size_t kHints = GameIds::kHintFlagCount;
    // Indexed by nothing; the stored format gives it as many entries as openflags.
    static constexpr std::size_t kFlags = kGimmicks;

    std::array<bool, kItems> getItemFlag{};   // obtained
    std::array<bool, kItems> useItemFlag{};   // used up
    std::array<bool, kGimmicks> openflags{};  // gimmick solved
    std::array<bool, kHints> hintflags{};     // hint checkpoint reached
    std::array<bool, kFlags> flags{};         // entry 1 marks a record that has been saved

    // Compact JSON, members in field order.
    std::string ToJson() const;
    // Reads exactly what ToJson writes: one object with the five members in order, each an array
    // of booleans of its size, in the compact form. Anything else gives nullopt and, when asked,
    // a short reason.
    static std::optional<SaveData> FromJson(std::string_view text, std::string* reason = nullptr);

    bool operator==(const SaveData&) const = default;
};
