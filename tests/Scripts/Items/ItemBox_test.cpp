#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ItemsFixture.h"

namespace {

using Answers = std::vector<std::string>;

TEST(ItemBoxSlotTaps, SelectThenOpenTheZoomViewThenOpenItAgain) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "print sounds\n"
        "slot 0\n"
        "print slots\n"
        "print sounds\n"
        "print /UI/ItemBox/Slot0/Back\n"
        "print /Zoom/Panel\n"
        "slot 0\n"
        "print slots\n"
        "print sounds\n"
        "print /Zoom/Panel\n"
        "print ZoomObj\n"
        "tap /Zoom/Panel/Close\n"
        "slot 0\n"
        "print /Zoom/Panel\n"
        "print ZoomObj\n"
        "print slots\n");
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[0], "= sounds /Room/Knife:click");
    EXPECT_EQ(a[1], "= slots Knife - - - - - selected 0 shown none");
    EXPECT_EQ(a[2], "= sounds /UI/ItemBox/Slot0:click");
    EXPECT_TRUE(StartsWith(a[3], "= /UI/ItemBox/Slot0/Back active 1 co"));
    EXPECT_TRUE(StartsWith(a[4], "= /Zoom/Panel active 0 c"));
    // Second tap: the zoom view opens on the item and the slot becomes the shown one.
    EXPECT_EQ(a[5], "= slots Knife - - - - - selected 0 shown 0");
    EXPECT_EQ(a[6], "= sounds /UI/ItemBox/Slot0:click");
    EXPECT_TRUE(StartsWith(a[7], "= /Zoom/Panel active 1 c"));
    EXPECT_EQ(a[8],
              "= /Zoom/Panel/Stage/Parent/ZoomKnife active 1 collider 1 renderer 1 picture Knife");
    // Closed, then a third tap: open again, with a fresh zoom object replacing the old one.
    EXPECT_TRUE(StartsWith(a[9], "= /Zoom/Panel active 1 c"));
    EXPECT_EQ(a[10], a[8]);
    EXPECT_EQ(a[11], "= slots Knife - - - - - selected 0 shown 0");
}

TEST(ItemBoxSlotTaps, AnEmptySlotIsSilentAndKeepsTheSelection) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 1\n"
        "print sounds\n"
        "slot 4\n"
        "print sounds\n"
        "print slots\n"
        "print /UI/ItemBox/Slot1/Back\n"
        "print /UI/ItemBox/Slot4/Back\n");
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], "= sounds");
    EXPECT_EQ(a[2], "= slots Knife Cutter - - - - selected 1 shown none");
    EXPECT_TRUE(StartsWith(a[3], "= /UI/ItemBox/Slot1/Back active 1 co"));
    EXPECT_TRUE(StartsWith(a[4], "= /UI/ItemBox/Slot4/Back active 0 co"));
}

TEST(ItemBoxSlotTaps, SelectingAnotherSlotMovesTheHighlight) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 0\n"
        "slot 1\n"
        "print /UI/ItemBox/Slot0/Back\n"
        "print /UI/ItemBox/Slot1/Back\n"
        "print slots\n"
        "print /Zoom/Panel\n");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_TRUE(StartsWith(a[0], "= /UI/ItemBox/Slot0/Back active 0 co"));
    EXPECT_TRUE(StartsWith(a[1], "= /UI/ItemBox/Slot1/Back active 1 co"));
    EXPECT_EQ(a[2], "= slots Knife Cutter - - - - selected 1 shown none");
    EXPECT_TRUE(StartsWith(a[3], "= /Zoom/Panel active 0 c"));
}

TEST(ItemBoxSlotTaps, AfterTheSelectedItemIsUsedTheZoomViewNeedsTwoTapsAgain) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 1\n"
        "slot 1\n"
        "tap /Zoom/Panel/Close\n"
        "call ItemBox UseSelectItem\n"
        "print slots\n"
        "print /UI/ItemBox/Slot1/Back\n"
        "slot 0\n"
        "print /Zoom/Panel\n"
        "print slots\n"
        "slot 0\n"
        "print /Zoom/Panel\n"
        "print slots\n");
    ASSERT_EQ(a.size(), 6u);
    // The emptied slot was also the shown one, so nothing is shown any more.
    EXPECT_EQ(a[0], "= slots Knife - - - - - selected none shown none");
    EXPECT_TRUE(StartsWith(a[1], "= /UI/ItemBox/Slot1/Back active 0 co"));
    EXPECT_TRUE(StartsWith(a[2], "= /Zoom/Panel active 0 c"));
    EXPECT_EQ(a[3], "= slots Knife - - - - - selected 0 shown none");
    EXPECT_TRUE(StartsWith(a[4], "= /Zoom/Panel active 1 c"));
    EXPECT_EQ(a[5], "= slots Knife - - - - - selected 0 shown 0");
}

TEST(ItemBoxSlotTaps, AnItemLandingWhereAUsedItemWasShownIsNotShownUntilOpened) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 1\n"
        "slot 1\n"
        "tap /Zoom/Panel/Close\n"
        "call ItemBox UseSelectItem\n"
        "tap /Room/Ball\n"
        "print slots\n"
        "slot 1\n"
        "print slots\n"
        "print /Zoom/Panel\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], "= slots Knife Ball - - - - selected none shown none");
    EXPECT_EQ(a[1], "= slots Knife Ball - - - - selected 1 shown none");
    EXPECT_TRUE(StartsWith(a[2], "= /Zoom/Panel active 0 c"));
}

TEST(ItemBoxSetItem, FillsTheLowestFreeSlot) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "tap /Room/Ball\n"
        "slot 1\n"
        "call ItemBox UseSelectItem\n"
        "print slots\n"
        "tap /Room/Key\n"
        "print slots\n"
        "tap /Room/GasCan\n"
        "print slots\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], "= slots Knife - Ball - - - selected none shown none");
    EXPECT_EQ(a[1], "= slots Knife Key Ball - - - selected none shown none");
    EXPECT_EQ(a[2], "= slots Knife Key Ball GasCan - - selected none shown none");
}

TEST(ItemBoxSetItem, APickupTappedWithTheBoxFullStaysInTheRoomAndIsNotLost) {
    const std::string dir = MakeTempDir();
    // A data folder of its own (for the restart) is a first run: the overlay closes first.
    ScriptResult r = RunItemsScript(
        "tap /UI/HowTo\n"
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "tap /Room/Ball\n"
        "tap /Room/Key\n"
        "tap /Room/BitLodge\n"
        "tap /Room/DriverLodge\n"
        "print slots\n"
        "print sounds\n"
        "tap /Room/GasCan\n"
        "print sounds\n"
        "print slots\n"
        "print /Room/GasCan\n"
        "print save\n"
        "restart\n"
        "print /Room/GasCan\n"
        "slot 5\n"
        "call ItemBox UseSelectItem\n"
        "tap /Room/GasCan\n"
        "print slots\n"
        "print save\n",
        {dir});
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 9u) << r.out;
    const std::string full =
        "= slots Knife Cutter Ball Key BitLodge DriverLodge selected none shown none";
    EXPECT_EQ(a[0], full);
    // Only the press sound: the can stays in the room, unmarked.
    EXPECT_EQ(a[2], "= sounds /Room/GasCan:click");
    EXPECT_EQ(a[3], full);
    EXPECT_EQ(a[4], "= /Room/GasCan active 1 collider 1 renderer 1 picture GasCan");
    EXPECT_EQ(SavedTrue(a[5], "getItemFlag"), (std::vector<int>{0, 1, 2, 5, 10, 11}));
    // Knife 2, Cutter 1, Ball 0, BitLodge 11, DriverLodge 10 (Key has none); not GasCan's 28.
    EXPECT_EQ(SavedTrue(a[5], "hintflags"), (std::vector<int>{0, 1, 2, 10, 11}));
    // Still there at the next start, and taken once a slot is free.
    EXPECT_EQ(a[6], "= /Room/GasCan active 1 collider 1 renderer 1 picture GasCan");
    EXPECT_TRUE(StartsWith(a[7], "= slots "));
    EXPECT_NE(a[7].find("GasCan"), std::string::npos) << a[7];
    EXPECT_EQ(SavedTrue(a[8], "getItemFlag"), (std::vector<int>{0, 1, 2, 5, 7, 10, 11}));
    EXPECT_EQ(SavedTrue(a[8], "hintflags"), (std::vector<int>{0, 1, 2, 10, 11, 28}));
}

constexpr int kNoHint = -1;

// A row of the item-to-hint table: the item, its number, the checkpoint its first obtaining
// records, and for the five made by combining, the two halves it is made from.
struct FirstHintRow {
    const char* item;
    int number;
    int hint;
    const char* halves[2] = {nullptr, nullptr};
};

// The positions in `after` that are not in `before` (both ascending).
std::vector<int> Added(const std::vector<int>& before, const std::vector<int>& after) {
    std::vector<int> out;
    for (int k : after)
        if (std::find(before.begin(), before.end(), k) == before.end()) out.push_back(k);
    return out;
}

TEST(ItemBoxSetItem, RecordsEachItemsHintOnItsFirstObtaining) {
    const FirstHintRow rows[] = {
        {"Ball", 0, 0},
        {"BitLodge", 1, 11},
        {"Cutter", 2, 1},
        {"CutterKnife", 3, 3, {"Cutter", "Knife"}},
        {"DriverBit", 4, 12, {"BitLodge", "DriverLodge"}},
        {"DriverLodge", 5, 10},
        {"GasBurner", 6, 27},
        {"GasCan", 7, 28},
        {"GasCanBurner", 8, 29, {"GasCan", "GasBurner"}},
        {"iPhone", 9, 7},
        {"Key", 10, kNoHint},  // the key clears no checkpoint
        {"Knife", 11, 2},
        {"NipperLodge", 12, 19},
        {"Riffle", 13, 35},
        {"Scoop", 14, 41},
        {"SmartPhoneCharger", 15, 5},
        {"SpanaLodge", 16, 23},
        {"SplittingAxe", 17, 33},
        {"SSD", 18, 22},
        {"TalismanCircle", 19, 46, {"TalismanCircleLeft", "TalismanCircleRight"}},
        {"TalismanCircleLeft", 20, 43},
        {"TalismanCircleRight", 21, 45},
        {"TalismanSquare", 22, 40, {"TalismanSquareLeft", "TalismanSquareRight"}},
        {"TalismanSquareLeft", 23, 39},
        {"TalismanSquareRight", 24, 37},
        {"TVRemoteLodge", 25, 17},
        {"VacuumCleaner", 26, 34},
        {"Yen100", 27, 42},
    };
    for (const FirstHintRow& row : rows) {
        SCOPED_TRACE(row.item);
        // A new game each: a pickup is tapped, or both halves are taken and then combined in
        // the zoom view (the first inspected, the second selected, the zoom object tapped).
        const bool made = row.halves[0] != nullptr;
        std::string script;
        if (made)
            script +=
                std::string("tap /Room/") + row.halves[0] + "\ntap /Room/" + row.halves[1] + "\n";
        script += "print save\n";
        script += made ? std::string("slot 0\nslot 0\nslot 1\ntap ZoomObj\n")
                       : std::string("tap /Room/") + row.item + "\n";
        script += "print save\nprint slots\n";
        Answers a = PlayItems(script);
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a[2], std::string("= slots ") + row.item + " - - - - - selected none shown none");
        EXPECT_EQ(Added(SavedTrue(a[0], "getItemFlag"), SavedTrue(a[1], "getItemFlag")),
                  std::vector<int>{row.number});
        const std::vector<int> hints =
            Added(SavedTrue(a[0], "hintflags"), SavedTrue(a[1], "hintflags"));
        EXPECT_EQ(hints, row.hint == kNoHint ? std::vector<int>{} : std::vector<int>{row.hint});
    }
}

TEST(ItemBoxSetItem, ARestoredItemRecordsNoHint) {
    ScriptResult r = RunItemsScript(
        "tap /Room/Knife\n"
        "print scene\n"
        "restart\n"
        "print slots\n"
        "print save\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto seg = SegmentsAfterAnswers(r);
    ASSERT_EQ(seg.size(), 4u);
    // The tap: the hint checkpoint, then the obtained flag.
    EXPECT_EQ(SavedRecordLines(seg[0]), 2);
    // The restart: the stored record read back, then the replay of hint 2 writing it once;
    // the Knife's return to the box records nothing more.
    EXPECT_EQ(SavedRecordLines(seg[1]), 2);
    auto a = r.LinesStarting("= ");
    EXPECT_EQ(a[1], "= slots Knife - - - - - selected none shown none");
    EXPECT_EQ(SavedTrue(a[2], "hintflags"), (std::vector<int>{2}));
}

TEST(ItemBoxRestore, PutsBackTheCombinedItemsAndReplaysTheHints) {
    Answers a = PlayItems(
        "tap /Room/Ball\n"
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 1\n"
        "slot 1\n"
        "slot 2\n"
        "tap ZoomObj\n"
        "print slots\n"
        "restart\n"
        "print slots\n"
        "print /Room/Knife\n"
        "print /Room/Cutter\n"
        "call Hint Hintshow\n"
        "print hint\n");
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0], "= slots Ball CutterKnife - - - - selected none shown none");
    // Pickups start before the box in the fixture, so Ball comes back first; the halves
    // of the CutterKnife were used up and stay away.
    EXPECT_EQ(a[1], "= slots Ball CutterKnife - - - - selected none shown none");
    EXPECT_TRUE(StartsWith(a[2], "= /Room/Knife active 0 coll"));
    EXPECT_TRUE(StartsWith(a[3], "= /Room/Cutter active 0 coll"));
    // Checkpoints 0 to 3 came back with the replay; 4 is the first not cleared.
    EXPECT_EQ(a[4], "= hint 4");
}

TEST(ItemBoxRestore, PutsTheCombinedItemsBackInItsOwnOrder) {
    // Made in the reverse of the order the box restores them in.
    const char* halves[][2] = {
        {"TalismanSquareLeft", "TalismanSquareRight"},
        {"TalismanCircleLeft", "TalismanCircleRight"},
        {"GasCan", "GasBurner"},
        {"BitLodge", "DriverLodge"},
        {"Cutter", "Knife"},
    };
    std::string script;
    for (int k = 0; k < 5; ++k) {
        // The made items fill positions 0 to k-1, so the halves land in k and k+1.
        const std::string first = std::to_string(k), second = std::to_string(k + 1);
        script += std::string("tap /Room/") + halves[k][0] + "\ntap /Room/" + halves[k][1] + "\n";
        // The zoom view stays open on what was made; it is closed to reach the room again.
        script += "slot " + first + "\nslot " + first + "\nslot " + second +
                  "\ntap ZoomObj\ntap /Zoom/Panel/Close\n";
    }
    script += "print slots\nrestart\nprint slots\n";
    Answers a = PlayItems(script);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0],
              "= slots TalismanSquare TalismanCircle GasCanBurner DriverBit CutterKnife - selected "
              "none shown none");
    EXPECT_EQ(a[1],
              "= slots CutterKnife DriverBit GasCanBurner TalismanCircle TalismanSquare - selected "
              "none shown none");
}

// Ten slots is the most an item box uses, and it says so only of a box with more.
TEST(ItemBoxSlots, OnlyABoxOfMoreThanTenSlotsIsAnError) {
    const std::string fixture = ReadAll(ItemsFixturePath());
    const std::string six = R"("slots": [
                "/UI/ItemBox/Slot0",
                "/UI/ItemBox/Slot1",
                "/UI/ItemBox/Slot2",
                "/UI/ItemBox/Slot3",
                "/UI/ItemBox/Slot4",
                "/UI/ItemBox/Slot5"
              ])";
    const std::size_t at = fixture.find(six);
    ASSERT_NE(at, std::string::npos);
    const std::string dir = MakeTempDir();
    for (int count : {10, 11}) {
        SCOPED_TRACE(count);
        std::string slots = "\"slots\": [";
        for (int i = 0; i < count; ++i)
            slots +=
                (i ? ", " : "") + std::string("\"/UI/ItemBox/Slot") + std::to_string(i % 6) + "\"";
        std::string scene = fixture;
        scene.replace(at, six.size(), slots + "]");
        std::ofstream(dir + "/Items.json", std::ios::trunc) << scene;
        ScriptResult r = RunScript("scene " + dir + "/Items.json\nprint scene\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.LinesStarting("error: ItemBox: only the first 10 slots can be used").size(),
                  count > 10 ? 1u : 0u)
            << r.out;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
