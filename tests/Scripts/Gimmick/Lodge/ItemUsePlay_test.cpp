// The item-use places played by the game binary on the item-use fixture, as a player plays
// them: items taken from the shelf or from the places that give them, selected in the item box,
// then the place tapped in its close-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

ScriptResult Play(const std::string& script) {
    return RunScript("scene " + PuzzleRoom::ItemUseFixturePath() + "\n" + script);
}

// The spanner opens the board, whose scoop digs up the coin, which buys the talisman's half:
// each place's prize is the next place's item.
TEST(ItemUsePlay, ThePrizeOfEachPlaceOpensTheNextAndAllStayOpenAfterARestart) {
    ScriptResult r = Play(
        "tap /UI/Left\ntap /Supplies/SpanaLodge\ntap /UI/Right\ntap /UI/Right\n"
        "tap /Two/BoardBolt\nslot 0\ntap /Two/BoardBolt/BoardBoltPanel\nprint camera\n"
        "tap /Two/BoardBolt\ntap /Two/BoardBolt/Scoop\ntap /UI/Back\n"
        "tap /Two/Ground\nslot 0\ntap /Two/Ground/GroundPanel\nprint camera\n"
        "tap /Two/Ground/Yen100\ntap /UI/Back\n"
        // The coin goes in at the machine's slot.
        "tap /Two/VendingCoin\nslot 0\ntap /Two/VendingCoin/CoinCollision\nprint camera\n"
        "print /Two/VendingCoin/VendingCoinPanel\n"
        "tap /Two/VendingCoin\ntap /Two/VendingCoin/TalismanCircleLeft\nprint slots\n"
        "restart\nprint slots\nprint /Two/BoardBolt/BoardBoltPanel\nprint /Two/Ground/GroundPanel\n"
        "print /Two/VendingCoin/VendingCoinPanel\nprint /Two/VendingCoin/CoinCollision\n"
        "print /Two/VendingCoin/TalismanCollision\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.LinesStarting("= "),
        (Lines{"= camera depth 0 view 1", "= camera depth 1 view 1", "= camera depth 0 view 1",
               "= /Two/VendingCoin/VendingCoinPanel active 1 collider 1 renderer 1",
               "= slots TalismanCircleLeft - - - - - - - - - selected none shown none",
               "= slots TalismanCircleLeft - - - - - - - - - selected none shown none",
               "= /Two/BoardBolt/BoardBoltPanel active 1 collider 0 renderer 1",
               "= /Two/Ground/GroundPanel active 1 collider 0 renderer 1",
               "= /Two/VendingCoin/VendingCoinPanel active 1 collider 0 renderer 1",
               "= /Two/VendingCoin/CoinCollision active 1 collider 0 renderer 1",
               "= /Two/VendingCoin/TalismanCollision active 1 collider 1 renderer 1"}));
}

TEST(ItemUsePlay, AnotherItemSelectedLeavesThePlaceAsItIsAndTheSelectionWithIt) {
    ScriptResult r = Play(
        "tap /UI/Left\ntap /Supplies/SpanaLodge\ntap /Supplies/NipperLodge\ntap /UI/Right\n"
        "tap /Use/CupboardWire\nslot 0\nprint sounds\ntap /Use/CupboardWire/CupboardWirePanel\n"
        "print sounds\nprint slots\nprint camera\nprint /Use/CupboardWire/Tape\n"
        "slot 1\ntap /Use/CupboardWire/CupboardWirePanel\nprint slots\nprint camera\n"
        "print /Use/CupboardWire/Tape\nprint /Use/CupboardWire/ScrewCollision\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.LinesStarting("= "),
        (Lines{"= sounds /UI:click /Supplies/SpanaLodge:click /Supplies/NipperLodge:click "
               "/UI:click /UI/ItemBox/Slot0:click",
               "= sounds", "= slots SpanaLodge NipperLodge - - - - - - - - selected 0 shown none",
               "= camera depth 1 view 0", "= /Use/CupboardWire/Tape active 1 collider - renderer 1",
               "= slots SpanaLodge - - - - - - - - - selected none shown none",
               "= camera depth 0 view 0", "= /Use/CupboardWire/Tape active 0 collider - renderer 1",
               "= /Use/CupboardWire/ScrewCollision active 1 collider 0 renderer 1"}));
}

// The key opens the gate, whose door swings open; nothing is saved, so the next start finds
// the gate shut and the key back in the box.
TEST(ItemUsePlay, TheGateOpensWithTheKeyAndIsShutAgainAtTheNextStart) {
    ScriptResult r = Play(
        "tap /UI/Left\ntap /Supplies/Key\ntap /UI/Right\ntap /Use/GateLodge\nslot 0\n"
        "tap /Use/GateLodge/GateLodgePanel\nwait 0.6\nprint /Use/GateLodge/GateLodgePanel\n"
        "wait 1\nprint /Use/GateLodge/GateLodgePanel\nprint slots\nprint save\n"
        "restart\nprint slots\nprint /Use/GateLodge/GateLodgePanel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Lines answers = r.LinesStarting("= ");
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0],
              "= /Use/GateLodge/GateLodgePanel active 1 collider 0 renderer 1 anim "
              "GateOpen 0.6");
    EXPECT_EQ(answers[1],
              "= /Use/GateLodge/GateLodgePanel active 1 collider 0 renderer 1 anim "
              "GateOpen 1.2");
    EXPECT_EQ(answers[2], "= slots - - - - - - - - - - selected none shown none");
    // The key is obtained and was never marked used.
    EXPECT_NE(answers[3].find("\"useItemFlag\":[false,false,false,false,false,false,false,false,"
                              "false,false,false,"),
              std::string::npos)
        << answers[3];
    EXPECT_EQ(answers[4], "= slots Key - - - - - - - - - selected none shown none");
    EXPECT_EQ(answers[5],
              "= /Use/GateLodge/GateLodgePanel active 1 collider 1 renderer 1 anim GateOpen 0");
}

// The talismans come from combining; here they are marked obtained and come back into the box
// at the next start, as the box restores combined items.
TEST(ItemUsePlay, TheChestTakesOneTalismanATapAndOpensItsLidWithTheSecond) {
    ScriptResult r = Play(
        "call SaveManager SetFlag TalismanCircle\ncall SaveManager SetFlag TalismanSquare\n"
        "restart\nprint slots\ntap /UI/Right\ntap /Two/TreasureChest\n"
        "slot 1\ntap /Two/TreasureChest/TreasureChestPanel\nprint sounds\nprint camera\n"
        "print /Two/TreasureChest/Cube\n"
        "slot 0\ntap /Two/TreasureChest/TreasureChestPanel\nprint sounds\nprint camera\n"
        "wait 1\nprint /Two/TreasureChest/TreasureChestPanel\n"
        "print /Two/TreasureChest/TreasureChestPanel/Glow\nprint /Two/TreasureChest/Reward\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{"= slots TalismanCircle TalismanSquare - - - - - - - - selected none shown "
                     "none",
                     // The square goes in without a sound of its own.
                     "= sounds /UI:click /UI/ItemBox/Slot1:click", "= camera depth 1 view 1",
                     "= /Two/TreasureChest/Cube active 1 collider - renderer 1",
                     "= sounds /UI/ItemBox/Slot0:click /UI:click "
                     "/Two/TreasureChest/TreasureChestPanel:success",
                     "= camera depth 0 view 1",
                     "= /Two/TreasureChest/TreasureChestPanel active 1 collider 0 renderer 1 anim "
                     "LidOpen 1",
                     "= /Two/TreasureChest/TreasureChestPanel/Glow active 1 collider - renderer 1",
                     "= /Two/TreasureChest/Reward active 1 collider 1 renderer 1"}));
}

// Every place on the two walls, each with its item alone in the box: taken from the shelf, or,
// for the combined items and the prizes of other places, marked obtained and put back by the
// next start. The item is selected in slot 0 and the place tapped inside its close-up.
TEST(ItemUsePlay, EveryPlaceWorksByTapsWithItsItemSelected) {
    struct Row {
        const char* place;  // the furniture whose close-up holds the panel, "/Wall/Name"
        const char* item;
        bool onShelf;
        bool returnsCamera;
    };
    const Row rows[] = {
        {"/Use/Cardboard", "CutterKnife", false, false},
        {"/Use/ConcentLodge", "SmartPhoneCharger", true, true},
        {"/Use/CupboardWire", "NipperLodge", true, true},
        {"/Use/DIrtLodge", "VacuumCleaner", true, false},
        {"/Use/FIrewood", "GasCanBurner", false, false},
        {"/Use/PaintingLodge", "DriverBit", false, true},
        {"/Use/PCLodge", "SSD", true, false},
        {"/Use/SmartPhoneLodhe", "iPhone", true, false},
        {"/Use/Target", "Riffle", false, false},
        {"/Use/TVLodge", "TVRemoteLodge", true, false},
        {"/Two/BoardBolt", "SpanaLodge", true, true},
        {"/Two/DuskBoxLodge", "Ball", true, false},
        {"/Two/Ground", "Scoop", false, false},
        {"/Two/WallLodge", "SplittingAxe", true, false},
        {"/Two/VendingCoin", "Yen100", false, true},
        // Last: its key is never used up, so it would come back at every later start.
        {"/Use/GateLodge", "Key", true, false},
    };
    std::string script;
    Lines expected;
    for (const Row& row : rows) {
        const std::string place = row.place;
        const bool second = place.starts_with("/Two/");
        const std::string panel = place + place.substr(place.rfind('/')) + "Panel";
        if (row.onShelf)
            script += "tap /UI/Left\ntap /Supplies/" + std::string(row.item) + "\ntap /UI/Right\n";
        else
            script += "call SaveManager SetFlag " + std::string(row.item) + "\nrestart\n";
        script += std::string(second ? "tap /UI/Right\n" : "") + "print slots\ntap " + place +
                  "\nslot 0\ntap " + panel + "\nprint slots\nprint camera\nprint " + panel + "\n" +
                  (row.returnsCamera ? "" : "tap /UI/Back\n") + (second ? "tap /UI/Left\n" : "");
        expected.push_back("= slots " + std::string(row.item) +
                           " - - - - - - - - - selected none shown none");
        expected.push_back("= slots - - - - - - - - - - selected none shown none");
        expected.push_back(std::string("= camera depth ") + (row.returnsCamera ? "0" : "1") +
                           " view " + (second ? "1" : "0"));
        // The vending machine keeps its own collider on for the rest of the scene.
        expected.push_back("= " + panel + " active 1 collider " +
                           (place == "/Two/VendingCoin" ? "1" : "0") + " renderer 1" +
                           (place == "/Use/GateLodge" ? " anim GateOpen 0" : ""));
    }
    ScriptResult r = Play(script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "), expected);
}

}  // namespace
