// The identifiers' numbers are the progress record's stored format and their names are what
// scene files and scripts write. The tables here are written out by hand from the game's
// identifier tables, so that renumbering, renaming or swapping a member fails a test.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "Scripts/Items/Item.h"
#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveData.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Registry.h"
#include "support/ItemsFixture.h"

namespace {

// One row of a table: the number a member is stored under and the exact text it is looked up by.
struct Pinned {
    int number;
    const char* name;
};

// Rows run upwards from 0 without a gap, because ExpectPinned works out the row count from the
// first and last numbers. A new member needs a row here and a higher maximum in the tests that use
// the table.
constexpr Pinned kItemTypes[] = {
    {0, "Ball"},
    {1, "BitLodge"},
    {2, "Cutter"},
    {3, "CutterKnife"},
    {4, "DriverBit"},
    {5, "DriverLodge"},
    {6, "GasBurner"},
    {7, "GasCan"},
    {8, "GasCanBurner"},
    {9, "iPhone"},
    {10, "Key"},
    {11, "Knife"},
    {12, "NipperLodge"},
    {13, "Riffle"},
    {14, "Scoop"},
    {15, "SmartPhoneCharger"},
    {16, "SpanaLodge"},
    {17, "SplittingAxe"},
    {18, "SSD"},
    {19, "TalismanCircle"},
    {20, "TalismanCircleLeft"},
    {21, "TalismanCircleRight"},
    {22, "TalismanSquare"},
    {23, "TalismanSquareLeft"},
    {24, "TalismanSquareRight"},
    {25, "TVRemoteLodge"},
    {26, "VacuumCleaner"},
    {27, "Yen100"},
};

// Numbering starts at 28, just past the last item type, so the first 28 slots of the enumeration
// have no row here. Names are compared letter by letter, so the capitals in "DoorBedLodgeGImmick"
// count.
constexpr Pinned kGimmickFlags[] = {
    {28, "DoorBedLodgeGImmick"}, {29, "DoorCampGimmick"},  {30, "DoorBathLodgeGimmick"},
    {31, "LodgeDoorGimmick"},    {32, "DoorLodgeGimmick"}, {33, "KitchenBoardGimmick"},
    {34, "RefriLodgeGimmick"},   {35, "HutDoorGimmick"},   {36, "ControllerGimmick"},
    {37, "FirePlaceGimmick"},
};

// Hints count from 0 again. They do not clash with the item numbers, since the record keeps hints
// in an array of their own.
constexpr Pinned kHintFlags[] = {
    {0, "HintClogBoxLodge"},
    {1, "HintDustBoxLodge"},
    {2, "HintSideboardSofa"},
    {3, "HintCutterKnife"},
    {4, "HintCardboardLodge"},
    {5, "HintCoolerBoxLodge"},
    {6, "HintSmartPhoneCharger"},
    {7, "HintTVBoardLodge"},
    {8, "HintiPhone"},
    {9, "HintDoorCardboard"},
    {10, "HintCupboardLeft"},
    {11, "HintChestBed"},
    {12, "HintDriverBitLodge"},
    {13, "HintPaintongLodge"},
    {14, "HintDoorSofaLodge"},
    {15, "HintHut"},
    {16, "HintDoorCoolerBox"},
    {17, "HintSideboardTV"},
    {18, "HintTVLodge"},
    {19, "HintSmallBoxTent"},
    {20, "HintCupboardWire"},
    {21, "HintDoorLodge"},
    {22, "HintChestCardboard"},
    {23, "HintSmallBoxSofa"},
    {24, "HintPCLodge"},
    {25, "HintGameController"},
    {26, "HintFireplace"},
    {27, "HintDularuminLodge"},
    {28, "HintBoxCardboard"},
    {29, "HintGasBunerCan"},
    {30, "HintFirewoodFIre"},
    {31, "HintDoorTVLodge"},
    {32, "HintKitchenBoard"},
    {33, "HintTent"},
    {34, "HintClosetLodge"},
    {35, "HintWallBrocken"},
    {36, "HintTarget"},
    {37, "HintGuitar"},
    {38, "HintRefriLodge"},
    {39, "HintPostLodge"},
    {40, "HintTalismanSquare"},
    {41, "HintBoardBathRoom"},
    {42, "HintGroungHole"},
    {43, "HintVendingLodge"},
    {44, "HintDirtLodge"},
    {45, "HintBathLodge"},
    {46, "HintTalismanCIrcle"},
    {47, "HintTalismanSquareChest"},
    {48, "HintTalismanCircleChest"},
    {49, "HintGateLodge"},
};

// Every pinned name reads as its number and back, and the enumeration has no other real
// member: its names stop at `max` (below the first pinned number are reserved slots only).
void ExpectPinned(const EnumInfo& info, std::span<const Pinned> rows, int max) {
    // Both directions are needed: the lookup by name catches a changed number, and the lookup by
    // number catches a second name that has taken the slot. The rows must not be empty, as front()
    // and back() are read below.
    for (const Pinned& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(info.ValueOf(row.name), row.number);
        EXPECT_EQ(info.NameOf(row.number), row.name);
    }
    // Reserved slots count as members here: for the gimmick flags this is 38, although only 10 of
    // them have rows.
    EXPECT_EQ(info.members.size(), static_cast<std::size_t>(max));
    EXPECT_EQ(rows.back().number, max - 1);
    // With the last number fixed at max - 1, this shows that no row was left out: 38 - 28 gives 10
    // gimmick rows, 28 - 0 gives 28 item rows.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(max - rows.front().number));
    // -1 is the answer for a name the enumeration does not know.
    EXPECT_EQ(info.ValueOf("Max"), -1) << "Max is never a name";
}

TEST(GameIdentifiers, ItemTypesKeepTheirStoredNumbers) {
    ExpectPinned(DescribeEnum(Item::Type{}), kItemTypes, 28);
    // Max is absent from the name list, so its value has to be checked on the enumeration itself.
    EXPECT_EQ(static_cast<int>(Item::Type::Max), 28);
}

TEST(GameIdentifiers, GimmickFlagsKeepTheirStoredNumbersAfterTheReservedSlots) {
    ExpectPinned(DescribeEnum(SaveManager::Flag{}), kGimmickFlags, 38);
    EXPECT_EQ(static_cast<int>(SaveManager::Flag::Max), 38);
}

TEST(GameIdentifiers, HintFlagsKeepTheirStoredNumbers) {
    ExpectPinned(DescribeEnum(Hint::HintFlag{}), kHintFlags, 50);
    EXPECT_EQ(static_cast<int>(Hint::HintFlag::Max), 50);
}

TEST(GameIdentifiers, TheRecordHasAnEntryForEveryNumber) {
    // Each size equals the Max of the enumeration that indexes the array, so the highest member is
    // still a valid index: 27 for items, 37 for gimmicks, 49 for hints.
    const SaveData record;
    EXPECT_EQ(record.getItemFlag.size(), 28u);
    EXPECT_EQ(record.useItemFlag.size(), 28u);
    EXPECT_EQ(record.openflags.size(), 38u);
    EXPECT_EQ(record.hintflags.size(), 50u);
    EXPECT_EQ(record.flags.size(), 38u);
    // A change of the underlying type stops the build here instead of failing a test at run time.
    static_assert(sizeof(Item::Type) == 4 && sizeof(SaveManager::Flag) == 4 &&
                  sizeof(Hint::HintFlag) == 4);
}

// What a binding naming the member sets, as each setter's array in the stored text: one
// script per setter, one member at a time.
void ExpectSettersStoreAtThePinnedNumbers(const char* setter, const char* member,
                                          std::span<const Pinned> rows) {
    // All the calls run in one script on one record, with a print after each, so answer i shows
    // the record after rows 0 to i have been set.
    std::string script = "scene " + TestsDir() + "/Scripts/Save/SaveScene.json\n";
    for (const Pinned& row : rows)
        script += std::string("call SaveManager ") + setter + " " + row.name + "\nprint save\n";
    ScriptResult r = RunScript(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto answers = r.LinesStarting("= ");
    // One answer per row, or indexing answers by row below would run past the end or pair the
    // wrong lines.
    ASSERT_EQ(answers.size(), rows.size());
    std::vector<int> expected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The list grows because nothing is cleared between calls: the gimmicks give {28}, then
        // {28, 29}, and so on. The first comparison also shows that the record started with no
        // entry set in this array.
        expected.push_back(rows[i].number);
        EXPECT_EQ(SavedTrue(answers[i], member), expected) << setter << " " << rows[i].name;
    }
}

TEST(GameIdentifiers, ABindingByNameStoresAtTheMembersNumber) {
    // SetFlag and SetUsedFlag take the same names and numbers, so only the array that changes
    // tells them apart; setters that wrote to each other's array would fail here.
    ExpectSettersStoreAtThePinnedNumbers("SetFlag", "getItemFlag", kItemTypes);
    ExpectSettersStoreAtThePinnedNumbers("SetUsedFlag", "useItemFlag", kItemTypes);
    ExpectSettersStoreAtThePinnedNumbers("SetGimmickFlag", "openflags", kGimmickFlags);
}

}  // namespace
