// The six two-item places: the five that hide a prize, with their three restore cases, and the
// treasure chest that takes two talismans. Played in the test process on the item-use fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"
#include "Scripts/Gimmick/Lodge/TreasureChestPanel.h"
#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Items/Slot.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"

namespace {

using Lines = std::vector<std::string>;
using T = Item::Type;

// Gives the player an item without tapping a pickup, so the two effects are set by hand: a spawned
// item goes into the box, and the save gets the obtained flag.
void Obtain(T type) {
    ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(type));
    SaveManager::instance->SetFlag(type, true);
}

// Scans from slot 0 and returns the first match, or -1 when the box has no such item. UseOn relies
// on that -1 to skip the slot tap.
int SlotOf(T type) {
    const auto& slots = ItemBox::instance->slots;
    // Slots can be empty, so the item is checked for null before its type is read.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const auto& item = slots[i]->item; item && item->type == type)
            return static_cast<int>(i);
    return -1;
}

// The zoom setter sits on the panel's parent and is used without a null check, so the panel must
// hang directly under an object that has one. From a fresh room this brings zoomcount to 1.
void OpenCloseUp(PuzzlePanel& panel) {
    panel.gameObject().Parent()->GetComponent<ZoomCameraSetter>()->OnClickObj();
}

// With the item selected (if there is one in the box), a tap on the place.
void UseOn(PuzzlePanel& panel, T item) {
    // An item that is not in the box is skipped rather than passed on as slot -1, and the place is
    // then tapped with whatever selection there already was.
    if (SlotOf(item) >= 0) ItemBox::instance->OnSlotClick(SlotOf(item));
    // The chest is clicked through its own type. Anything else is cast unchecked, so only
    // ItemUsePanel places may be passed besides the chest.
    if (auto* chest = dynamic_cast<TreasureChestPanel*>(&panel))
        chest->OnClick();
    else
        static_cast<ItemUsePanel&>(panel).OnClick();
}

// One prize place: what using its item is seen to do, and its look in each state of the two
// flags at a scene start: fresh, opened with the prize still there, opened and the prize taken,
// and never opened with the prize's item obtained anyway.
struct PrizeRow {
    const char* panel;
    T needed;
    T prize;
    // The whole trace of the successful tap, compared line by line, so a changed order fails just
    // as a missing step does.
    Lines using_;
    // True when the use also leaves the close-up: zoomcount drops from 1 to 0, and the trace has
    // "camera:click" and "depth 0".
    bool returnsCamera;
    // In a look, "own" is the place's own collider, and the three marks after a name are active,
    // collider and renderer. So "item collider on" turns item 1 0 1 into 1 1 1, and "futa hidden"
    // turns futa 1 - 1 into 0 - 1.
    const char* freshLook;
    const char* prizeThereLook;
    const char* prizeTakenLook;
    // Only the prize is missing here (item 0 0 1). The collider and cover stay as in the fresh
    // look, because the prize's flag alone must not open the place.
    const char* closedPrizeObtainedLook;
};

// Built on the first call and shared read-only by both table tests. The final "open" mark follows
// ClearedAction: it is 1 after a restore where that action runs again, and stays 0 for the dusk
// box and for the vending machine, whose trace has no such step.
const std::vector<PrizeRow>& PrizeRows() {
    static const std::vector<PrizeRow> rows = {
        {"BoardBoltPanel",
         T::SpanaLodge,
         T::Scoop,
         {"panel:success", "own collider off", "item collider on", "futa hidden", "camera:click",
          "depth 0", "ClearedAction", "used SpanaLodge"},
         true,
         "own 1; item 1 0 1; futa 1 - 1; open 0",
         "own 0; item 1 1 1; futa 0 - 1; open 1",
         "own 0; item 0 0 1; futa 0 - 1; open 1",
         "own 1; item 0 0 1; futa 1 - 1; open 0"},
        // Its ClearedAction runs when the ball is used, never at restore.
        {"DuskBoxLodgePanel",
         T::Ball,
         T::Cutter,
         {"panel:success", "own collider off", "item collider on", "futa hidden", "ClearedAction",
          "used Ball"},
         false,
         "own 1; item 1 0 1; futa 1 - 1; open 0",
         "own 0; item 1 1 1; futa 0 - 1; open 0",
         "own 0; item 0 0 1; futa 0 - 1; open 0",
         "own 1; item 0 0 1; futa 1 - 1; open 0"},
        {"GroundPanel",
         T::Scoop,
         T::Yen100,
         {"panel:success", "own collider off", "item collider on", "futa hidden", "ClearedAction",
          "used Scoop"},
         false,
         "own 1; item 1 0 1; futa 1 - 1; open 0",
         "own 0; item 1 1 1; futa 0 - 1; open 1",
         "own 0; item 0 0 1; futa 0 - 1; open 1",
         "own 1; item 0 0 1; futa 1 - 1; open 0"},
        {"WallLodgePanel",
         T::SplittingAxe,
         T::Riffle,
         {"panel:success", "own collider off", "item collider on", "wall hidden",
          "wallBrocken shown", "ClearedAction", "hint 35", "used SplittingAxe"},
         false,
         "own 1; item 1 0 1; wall 1 - 1; wallBrocken 0 - 1; open 0",
         "own 0; item 1 1 1; wall 0 - 1; wallBrocken 1 - 1; open 1",
         "own 0; item 0 0 1; wall 0 - 1; wallBrocken 1 - 1; open 1",
         "own 1; item 0 0 1; wall 1 - 1; wallBrocken 0 - 1; open 0"},
        // The coin leaves the machine's own collider on; its prize is invisible until then.
        {"VendingCoinPanel",
         T::Yen100,
         T::TalismanCircleLeft,
         {"panel:success", "item collider on", "item renderer on", "coinCollision collider off",
          "talismanCollision collider on", "camera:click", "depth 0", "used Yen100"},
         true,
         "own 1; item 1 0 0; coinCollision 1 1 1; talismanCollision 1 0 1; open 0",
         "own 0; item 1 1 1; coinCollision 1 0 1; talismanCollision 1 1 1; open 0",
         "own 0; item 0 0 0; coinCollision 1 0 1; talismanCollision 1 1 1; open 0",
         "own 1; item 0 0 0; coinCollision 1 1 1; talismanCollision 1 0 1; open 0"},
    };
    return rows;
}

// Each row first tries the two refusals, nothing selected and then the wrong item, and only then
// the right item, so a refusal that changed anything would also spoil the successful use after it.
TEST(PrizePanelsTable, TheRightItemOpensThePlaceOnceWithTheStepsInItsOrder) {
    for (const PrizeRow& row : PrizeRows()) {
        PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
        PuzzlePanel& panel = room.Panel(row.panel);
        EXPECT_EQ(room.Look(panel), row.freshLook) << row.panel;
        OpenCloseUp(panel);
        // The key goes in first and so takes slot 0, which the expected click line and the
        // selected number below depend on. The needed item lands in slot 1.
        ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(T::Key));
        Obtain(row.needed);

        // Watching starts after the zoom-in and the items' arrival, so neither shows up in the
        // trace.
        room.Watch(panel);
        static_cast<ItemUsePanel&>(panel).OnClick();
        UseOn(panel, T::Key);
        EXPECT_EQ(room.Trace(), Lines{"/UI/ItemBox/Slot0:click"})
            << row.panel << ": with no item or another, only the slot's own sound";
        // A refused item stays selected; only a successful use clears the selection.
        EXPECT_EQ(ItemBox::instance->SelectSlotnumber, 0) << row.panel;

        // Read before the use, because afterwards the item is gone and SlotOf would return -1.
        const int slot = SlotOf(row.needed);
        ItemBox::instance->OnSlotClick(slot);
        // Watching again after the slot tap keeps its click out, leaving just the steps of the
        // place itself.
        room.Watch(panel);
        static_cast<ItemUsePanel&>(panel).OnClick();
        EXPECT_EQ(room.Trace(), row.using_) << row.panel;
        EXPECT_EQ(CameraManager::instance->zoomcount, row.returnsCamera ? 0 : 1) << row.panel;
        EXPECT_FALSE(ItemBox::instance->slots[static_cast<std::size_t>(slot)]->item) << row.panel;
        EXPECT_EQ(ItemBox::instance->SelectSlotnumber, ItemBox::kNoSlot) << row.panel;
        EXPECT_TRUE(SaveManager::instance->GetUseItemFlag(row.needed)) << row.panel;
        // No frame runs between the tap and this check, so the stored text can match only if the
        // use wrote the save within the click.
        EXPECT_EQ(room.prefs().Get(SaveManager::SAVE_KEY), SaveManager::instance->saveData.ToJson())
            << row.panel << ": saved before the tap ends";
    }
}

TEST(PrizePanelsTable, EachOfTheThreeRestoreCasesAfterARestart) {
    for (const PrizeRow& row : PrizeRows()) {
        {
            PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
            PuzzlePanel& panel = room.Panel(row.panel);
            OpenCloseUp(panel);
            Obtain(row.needed);
            UseOn(panel, row.needed);
            room.Frame();
            // A copy, not a reference, so it still holds the state from before the restart when
            // the two are compared.
            const SaveData opened = SaveManager::instance->saveData;

            room.Restart();
            // The panel is looked up again after each restart instead of through the earlier
            // reference, which belongs to the previous scene.
            EXPECT_EQ(room.Look(room.Panel(row.panel)), row.prizeThereLook)
                << row.panel << ": opened, the prize left there";
            EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel << " restores in silence";
            EXPECT_EQ(SaveManager::instance->saveData, opened)
                << row.panel << " restore writes nothing";

            // The prize is taken through its own pickup rather than Obtain, so the flag checked
            // next is the one the pickup sets.
            room.Panel(row.panel).item->GetComponent<PickupObj>()->OnClickObj();
            ASSERT_TRUE(SaveManager::instance->GetItemFlag(row.prize)) << row.panel;
            room.Frame();
            room.Restart();
            EXPECT_EQ(room.Look(room.Panel(row.panel)), row.prizeTakenLook)
                << row.panel << ": opened, the prize taken";
        }
        // The inner block has already ended the first room, so this one starts with the place
        // unused. Only the prize's flag is set before the restart.
        PuzzleRoom closed(PuzzleRoom::ItemUseFixturePath());
        SaveManager::instance->SetFlag(row.prize, true);
        closed.Frame();
        closed.Restart();
        EXPECT_EQ(closed.Look(closed.Panel(row.panel)), row.closedPrizeObtainedLook)
            << row.panel << ": never opened, whatever the prize's flag says";
    }
}

// The coin's trace has no "own collider off" step, yet the restored look starts with "own 0". This
// pins both halves of that difference.
TEST(VendingCoinPanel, ItsOwnColliderStaysOnAfterTheCoinAndIsOffFromTheNextStart) {
    PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
    PuzzlePanel& machine = room.Panel("VendingCoinPanel");
    OpenCloseUp(machine);
    Obtain(T::Yen100);
    UseOn(machine, T::Yen100);
    EXPECT_TRUE(room.Look(machine).starts_with("own 1")) << room.Look(machine);

    // Another tap, with no coin left: nothing happens.
    OpenCloseUp(machine);
    // The coin returned the camera, so the close-up was opened again first; watching from here
    // leaves that zoom out of the trace.
    room.Watch(machine);
    static_cast<ItemUsePanel&>(machine).OnClick();
    EXPECT_EQ(room.Trace(), Lines{});

    room.Frame();
    room.Restart();
    EXPECT_TRUE(room.Look(room.Panel("VendingCoinPanel")).starts_with("own 0"));
}

// The chest: placing one talisman shows its piece and records its hint without a sound; the
// second opens the chest.
struct ChestRow {
    const char* name;
    std::vector<T> taps;  // the talisman selected for each tap
    Lines seen;           // over all the taps
    const char* look;     // after them
    // Equal to the look before the restart in each row, so a chest holding one talisman must come
    // back half filled and still closed.
    const char* restoredLook;
};

TEST(TreasureChestPanel, TakesTheTwoTalismansInEitherOrderOnSeparateTaps) {
    // The steps that follow the second talisman's "used" line, whichever talisman it is. Rows with
    // one talisman must show none of them.
    const Lines open = {"camera:click",    "own collider off", "safeCollision collider off",
                        "depth 0",         "panel:success",    "ClearedAction",
                        "item collider on"};
    // Takes the head by value, so the tail is appended to a copy: six placing steps plus these
    // seven give thirteen expected lines.
    auto then = [](Lines head, const Lines& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const char* fresh = "own 1; item 1 0 1; jewely 0 - 1; cube 0 - 1; safeCollision 1 1 1; open 0";
    const char* opened = "own 0; item 1 1 1; jewely 1 - 1; cube 1 - 1; safeCollision 1 0 1; open 1";
    // The last row names the key, which is never put in this box, so UseOn finds no slot and taps
    // the chest with nothing selected.
    const ChestRow rows[] = {
        {"circle, then square",
         {T::TalismanCircle, T::TalismanSquare},
         then({"jewely shown", "hint 48", "used TalismanCircle", "cube shown", "hint 47",
               "used TalismanSquare"},
              open),
         opened,
         opened},
        {"square, then circle",
         {T::TalismanSquare, T::TalismanCircle},
         then({"cube shown", "hint 47", "used TalismanSquare", "jewely shown", "hint 48",
               "used TalismanCircle"},
              open),
         opened,
         opened},
        {"the square alone, with the circle still in the box",
         {T::TalismanSquare},
         {"cube shown", "hint 47", "used TalismanSquare"},
         "own 1; item 1 0 1; jewely 0 - 1; cube 1 - 1; safeCollision 1 1 1; open 0",
         "own 1; item 1 0 1; jewely 0 - 1; cube 1 - 1; safeCollision 1 1 1; open 0"},
        {"the circle alone",
         {T::TalismanCircle},
         {"jewely shown", "hint 48", "used TalismanCircle"},
         "own 1; item 1 0 1; jewely 1 - 1; cube 0 - 1; safeCollision 1 1 1; open 0",
         "own 1; item 1 0 1; jewely 1 - 1; cube 0 - 1; safeCollision 1 1 1; open 0"},
        {"a tap with nothing selected", {T::Key}, {}, fresh, fresh},
    };
    for (const ChestRow& row : rows) {
        PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
        PuzzlePanel& chest = room.Panel("TreasureChestPanel");
        OpenCloseUp(chest);
        // Both talismans are in the box for every row, the circle in slot 0 and the square in slot
        // 1, so a row with one tap also shows that the other is left alone.
        Obtain(T::TalismanCircle);
        Obtain(T::TalismanSquare);
        room.Watch(chest);
        for (T talisman : row.taps) UseOn(chest, talisman);
        // The slot taps are the player's, not the chest's.
        Lines seen;
        // Lines such as "/UI/ItemBox/Slot1:click" are dropped, while the order of the chest's own
        // steps across all taps is kept.
        for (const std::string& line : room.Trace())
            if (!line.starts_with("/UI/ItemBox/")) seen.push_back(line);
        EXPECT_EQ(seen, row.seen) << row.name;
        EXPECT_EQ(room.Look(chest), row.look) << row.name;
        // The square alone leaves the circle in the box.
        EXPECT_EQ(SlotOf(T::TalismanCircle) >= 0,
                  std::find(row.taps.begin(), row.taps.end(), T::TalismanCircle) == row.taps.end())
            << row.name;

        room.Frame();
        room.Restart();
        // For the circle alone, jewely comes back shown, cube hidden and safeCollision still on,
        // so the square can still be placed after a restart.
        EXPECT_EQ(room.Look(room.Panel("TreasureChestPanel")), row.restoredLook) << row.name;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.name << " restores in silence";
    }
}

}  // namespace
