#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Items/Item.h"
#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveData.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Registry.h"

namespace {

// The values are the stored format and the names are what scene files and scripts write, so the
// name tables must follow the enumerations member by member.
template <class E>
void ExpectNamesMatchValues(const std::vector<std::pair<E, const char*>>& table) {
    const EnumInfo& info = DescribeEnum(E{});
    for (const auto& [value, name] : table) {
        SCOPED_TRACE(name);
        EXPECT_EQ(info.ValueOf(name), static_cast<int>(value));
        EXPECT_EQ(info.NameOf(static_cast<int>(value)), name);
    }
    EXPECT_EQ(info.members.size(), static_cast<std::size_t>(E::Max)) << "Max must not be a name";
    EXPECT_EQ(info.ValueOf("Max"), -1);
}

TEST(GameIdentifiers, ItemTypesHaveTheirStoredValuesAndNames) {
    using T = Item::Type;
    ExpectNamesMatchValues<T>({
        {T::Ball, "Ball"},
        {T::BitLodge, "BitLodge"},
        {T::Cutter, "Cutter"},
        {T::CutterKnife, "CutterKnife"},
        {T::DriverBit, "DriverBit"},
        {T::DriverLodge, "DriverLodge"},
        {T::GasBurner, "GasBurner"},
        {T::GasCan, "GasCan"},
        {T::GasCanBurner, "GasCanBurner"},
        {T::iPhone, "iPhone"},
        {T::Key, "Key"},
        {T::Knife, "Knife"},
        {T::NipperLodge, "NipperLodge"},
        {T::Riffle, "Riffle"},
        {T::Scoop, "Scoop"},
        {T::SmartPhoneCharger, "SmartPhoneCharger"},
        {T::SpanaLodge, "SpanaLodge"},
        {T::SplittingAxe, "SplittingAxe"},
        {T::SSD, "SSD"},
        {T::TalismanCircle, "TalismanCircle"},
        {T::TalismanCircleLeft, "TalismanCircleLeft"},
        {T::TalismanCircleRight, "TalismanCircleRight"},
        {T::TalismanSquare, "TalismanSquare"},
        {T::TalismanSquareLeft, "TalismanSquareLeft"},
        {T::TalismanSquareRight, "TalismanSquareRight"},
        {T::TVRemoteLodge, "TVRemoteLodge"},
        {T::VacuumCleaner, "VacuumCleaner"},
        {T::Yen100, "Yen100"},
    });
    EXPECT_EQ(static_cast<int>(T::Key), 10);
    EXPECT_EQ(static_cast<int>(T::Yen100), 27);
    EXPECT_EQ(static_cast<int>(T::Max), 28);
}

TEST(GameIdentifiers, GimmickFlagsUseTheSlotsAfterTheReservedOnes) {
    using F = SaveManager::Flag;
    ExpectNamesMatchValues<F>({
        {F::DoorBedLodgeGImmick, "DoorBedLodgeGImmick"},
        {F::DoorCampGimmick, "DoorCampGimmick"},
        {F::DoorBathLodgeGimmick, "DoorBathLodgeGimmick"},
        {F::LodgeDoorGimmick, "LodgeDoorGimmick"},
        {F::DoorLodgeGimmick, "DoorLodgeGimmick"},
        {F::KitchenBoardGimmick, "KitchenBoardGimmick"},
        {F::RefriLodgeGimmick, "RefriLodgeGimmick"},
        {F::HutDoorGimmick, "HutDoorGimmick"},
        {F::ControllerGimmick, "ControllerGimmick"},
        {F::FirePlaceGimmick, "FirePlaceGimmick"},
    });
    EXPECT_EQ(static_cast<int>(F::DoorBedLodgeGImmick), 28);
    EXPECT_EQ(static_cast<int>(F::FirePlaceGimmick), 37);
    EXPECT_EQ(static_cast<int>(F::Max), 38);
}

TEST(GameIdentifiers, HintFlagsFollowTheHintTrack) {
    using H = Hint::HintFlag;
    ExpectNamesMatchValues<H>({
        {H::HintClogBoxLodge, "HintClogBoxLodge"},
        {H::HintDustBoxLodge, "HintDustBoxLodge"},
        {H::HintSideboardSofa, "HintSideboardSofa"},
        {H::HintCutterKnife, "HintCutterKnife"},
        {H::HintCardboardLodge, "HintCardboardLodge"},
        {H::HintCoolerBoxLodge, "HintCoolerBoxLodge"},
        {H::HintSmartPhoneCharger, "HintSmartPhoneCharger"},
        {H::HintTVBoardLodge, "HintTVBoardLodge"},
        {H::HintiPhone, "HintiPhone"},
        {H::HintDoorCardboard, "HintDoorCardboard"},
        {H::HintCupboardLeft, "HintCupboardLeft"},
        {H::HintChestBed, "HintChestBed"},
        {H::HintDriverBitLodge, "HintDriverBitLodge"},
        {H::HintPaintongLodge, "HintPaintongLodge"},
        {H::HintDoorSofaLodge, "HintDoorSofaLodge"},
        {H::HintHut, "HintHut"},
        {H::HintDoorCoolerBox, "HintDoorCoolerBox"},
        {H::HintSideboardTV, "HintSideboardTV"},
        {H::HintTVLodge, "HintTVLodge"},
        {H::HintSmallBoxTent, "HintSmallBoxTent"},
        {H::HintCupboardWire, "HintCupboardWire"},
        {H::HintDoorLodge, "HintDoorLodge"},
        {H::HintChestCardboard, "HintChestCardboard"},
        {H::HintSmallBoxSofa, "HintSmallBoxSofa"},
        {H::HintPCLodge, "HintPCLodge"},
        {H::HintGameController, "HintGameController"},
        {H::HintFireplace, "HintFireplace"},
        {H::HintDularuminLodge, "HintDularuminLodge"},
        {H::HintBoxCardboard, "HintBoxCardboard"},
        {H::HintGasBunerCan, "HintGasBunerCan"},
        {H::HintFirewoodFIre, "HintFirewoodFIre"},
        {H::HintDoorTVLodge, "HintDoorTVLodge"},
        {H::HintKitchenBoard, "HintKitchenBoard"},
        {H::HintTent, "HintTent"},
        {H::HintClosetLodge, "HintClosetLodge"},
        {H::HintWallBrocken, "HintWallBrocken"},
        {H::HintTarget, "HintTarget"},
        {H::HintGuitar, "HintGuitar"},
        {H::HintRefriLodge, "HintRefriLodge"},
        {H::HintPostLodge, "HintPostLodge"},
        {H::HintTalismanSquare, "HintTalismanSquare"},
        {H::HintBoardBathRoom, "HintBoardBathRoom"},
        {H::HintGroungHole, "HintGroungHole"},
        {H::HintVendingLodge, "HintVendingLodge"},
        {H::HintDirtLodge, "HintDirtLodge"},
        {H::HintBathLodge, "HintBathLodge"},
        {H::HintTalismanCIrcle, "HintTalismanCIrcle"},
        {H::HintTalismanSquareChest, "HintTalismanSquareChest"},
        {H::HintTalismanCircleChest, "HintTalismanCircleChest"},
        {H::HintGateLodge, "HintGateLodge"},
    });
    EXPECT_EQ(static_cast<int>(H::HintGateLodge), 49);
    EXPECT_EQ(static_cast<int>(H::Max), 50);
}

TEST(GameIdentifiers, EveryRealMemberIndexesTheRecordAndNoMaxDoes) {
    EXPECT_EQ(SaveData{}.getItemFlag.size(), static_cast<std::size_t>(Item::Type::Max));
    EXPECT_EQ(SaveData{}.useItemFlag.size(), static_cast<std::size_t>(Item::Type::Max));
    EXPECT_EQ(SaveData{}.openflags.size(), static_cast<std::size_t>(SaveManager::Flag::Max));
    EXPECT_EQ(SaveData{}.hintflags.size(), static_cast<std::size_t>(Hint::HintFlag::Max));
    EXPECT_EQ(SaveData{}.flags.size(), 38u);
    static_assert(sizeof(Item::Type) == 4 && sizeof(SaveManager::Flag) == 4 &&
                  sizeof(Hint::HintFlag) == 4);
}

}  // namespace
