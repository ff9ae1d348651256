#pragma once

#include "Scripts/Ids/IdList.h"

// The gimmick flags of puzzle panels (SaveManager::Flag). The values below the first are
// reserved slots this game never sets; they keep the stored array's indexing, so every value is
// part of the stored format: never renumber.
#define HEARTHSIDE_GIMMICK_FLAGS(X) \
    X(DoorBedLodgeGImmick, 28)      \
    X(DoorCampGimmick, 29)          \
    X(DoorBathLodgeGimmick, 30)     \
    X(LodgeDoorGimmick, 31)         \
    X(DoorLodgeGimmick, 32)         \
    X(KitchenBoardGimmick, 33)      \
    X(RefriLodgeGimmick, 34)        \
    X(HutDoorGimmick, 35)           \
    X(ControllerGimmick, 36)        \
    X(FirePlaceGimmick, 37)

namespace GameIds {

inline constexpr std::array kGimmickFlags{HEARTHSIDE_GIMMICK_FLAGS(HEARTHSIDE_ID_ENTRY)};
static_assert(kGimmickFlags.front().value >= 0 && CountsUpByOne(kGimmickFlags),
              "gimmick flags are numbered in list order after the reserved slots");
// SaveManager::Flag::Max and the length of the gimmick array, reserved slots included.
inline constexpr std::size_t kGimmickFlagCount = ArrayLength(kGimmickFlags);

}  // namespace GameIds
