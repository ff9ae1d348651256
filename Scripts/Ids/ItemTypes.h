#pragma once

#include "Scripts/Ids/IdList.h"

// The items (Item::Type). A value indexes the obtained and used arrays of the progress record,
// so it is part of the stored format: never renumber.
#define HEARTHSIDE_ITEM_TYPES(X) \
    X(Ball, 0)                   \
    X(BitLodge, 1)               \
    X(Cutter, 2)                 \
    X(CutterKnife, 3)            \
    X(DriverBit, 4)              \
    X(DriverLodge, 5)            \
    X(GasBurner, 6)              \
    X(GasCan, 7)                 \
    X(GasCanBurner, 8)           \
    X(iPhone, 9)                 \
    X(Key, 10)                   \
    X(Knife, 11)                 \
    X(NipperLodge, 12)           \
    X(Riffle, 13)                \
    X(Scoop, 14)                 \
    X(SmartPhoneCharger, 15)     \
    X(SpanaLodge, 16)            \
    X(SplittingAxe, 17)          \
    X(SSD, 18)                   \
    X(TalismanCircle, 19)        \
    X(TalismanCircleLeft, 20)    \
    X(TalismanCircleRight, 21)   \
    X(TalismanSquare, 22)        \
    X(TalismanSquareLeft, 23)    \
    X(TalismanSquareRight, 24)   \
    X(TVRemoteLodge, 25)         \
    X(VacuumCleaner, 26)         \
    X(Yen100, 27)

namespace GameIds {

inline constexpr std::array kItemTypes{HEARTHSIDE_ITEM_TYPES(HEARTHSIDE_ID_ENTRY)};
static_assert(kItemTypes.front().value == 0 && CountsUpByOne(kItemTypes),
              "item types are numbered from 0 in list order");
// Item::Type::Max and the length of the obtained and used arrays.
inline constexpr std::size_t kItemTypeCount = ArrayLength(kItemTypes);

}  // namespace GameIds
