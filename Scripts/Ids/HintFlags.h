#pragma once

#include "Scripts/Ids/IdList.h"

// The hint checkpoints (Hint::HintFlag), in the order of the hint track. A value indexes the
// hint array of the progress record, so it is part of the stored format: never renumber.
#define HEARTHSIDE_HINT_FLAGS(X)   \
    X(HintClogBoxLodge, 0)         \
    X(HintDustBoxLodge, 1)         \
    X(HintSideboardSofa, 2)        \
    X(HintCutterKnife, 3)          \
    X(HintCardboardLodge, 4)       \
    X(HintCoolerBoxLodge, 5)       \
    X(HintSmartPhoneCharger, 6)    \
    X(HintTVBoardLodge, 7)         \
    X(HintiPhone, 8)               \
    X(HintDoorCardboard, 9)        \
    X(HintCupboardLeft, 10)        \
    X(HintChestBed, 11)            \
    X(HintDriverBitLodge, 12)      \
    X(HintPaintongLodge, 13)       \
    X(HintDoorSofaLodge, 14)       \
    X(HintHut, 15)                 \
    X(HintDoorCoolerBox, 16)       \
    X(HintSideboardTV, 17)         \
    X(HintTVLodge, 18)             \
    X(HintSmallBoxTent, 19)        \
    X(HintCupboardWire, 20)        \
    X(HintDoorLodge, 21)           \
    X(HintChestCardboard, 22)      \
    X(HintSmallBoxSofa, 23)        \
    X(HintPCLodge, 24)             \
    X(HintGameController, 25)      \
    X(HintFireplace, 26)           \
    X(HintDularuminLodge, 27)      \
    X(HintBoxCardboard, 28)        \
    X(HintGasBunerCan, 29)         \
    X(HintFirewoodFIre, 30)        \
    X(HintDoorTVLodge, 31)         \
    X(HintKitchenBoard, 32)        \
    X(HintTent, 33)                \
    X(HintClosetLodge, 34)         \
    X(HintWallBrocken, 35)         \
    X(HintTarget, 36)              \
    X(HintGuitar, 37)              \
    X(HintRefriLodge, 38)          \
    X(HintPostLodge, 39)           \
    X(HintTalismanSquare, 40)      \
    X(HintBoardBathRoom, 41)       \
    X(HintGroungHole, 42)          \
    X(HintVendingLodge, 43)        \
    X(HintDirtLodge, 44)           \
    X(HintBathLodge, 45)           \
    X(HintTalismanCIrcle, 46)      \
    X(HintTalismanSquareChest, 47) \
    X(HintTalismanCircleChest, 48) \
    X(HintGateLodge, 49) /* never recorded, so the track never moves past it */

namespace GameIds {

inline constexpr std::array kHintFlags{HEARTHSIDE_HINT_FLAGS(HEARTHSIDE_ID_ENTRY)};
static_assert(kHintFlags.front().value == 0 && CountsUpByOne(kHintFlags),
              "hint checkpoints are numbered from 0 in list order");
// Hint::HintFlag::Max and the length of the hint array.
inline constexpr std::size_t kHintFlagCount = ArrayLength(kHintFlags);

}  // namespace GameIds
