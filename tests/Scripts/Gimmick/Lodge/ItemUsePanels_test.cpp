// The eleven item-use places: one table over all of them, played in the test process on the
// item-use fixture so that every step of a tap can be seen in order, then restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"
#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Items/Slot.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"

namespace {

using Lines = std::vector<std::string>;
using T = Item::Type;

// One place: the item it takes, what the tap with it is seen to do, whether the camera leaves
// the close-up, and the place's look at a fresh start and after a restart once it is used.
struct UseRow {
    const char* panel;
    T needed;
    Lines using_;
    bool returnsCamera;
    const char* freshLook;
    const char* restoredLook;
};

const std::vector<UseRow>& Rows() {
    static const std::vector<UseRow> rows = {
        {"CardboardPanel",
         T::CutterKnife,
         {"panel:success", "own collider off", "futa hidden", "ClearedAction", "hint 4",
          "used CutterKnife"},
         false,
         "own 1; futa 1 - 1; open 0",
         "own 0; futa 0 - 1; open 1"},
        // The charger's socket never invokes its ClearedAction.
        {"ConcentLodgePanel",
         T::SmartPhoneCharger,
         {"panel:success", "own collider off", "futa shown", "camera:click",
          "ScrewCollision collider off", "depth 0", "hint 6", "used SmartPhoneCharger"},
         true,
         "own 1; futa 0 - 1; ScrewCollision 1 1 1; open 0",
         "own 0; futa 1 - 1; ScrewCollision 1 0 1; open 0"},
        {"CupboardWirePanel",
         T::NipperLodge,
         {"panel:success", "own collider off", "tape hidden", "camera:click", "depth 0",
          "ClearedAction", "ScrewCollision collider off", "hint 20", "used NipperLodge"},
         true,
         "own 1; tape 1 - 1; ScrewCollision 1 1 1; open 0",
         "own 0; tape 0 - 1; ScrewCollision 1 0 1; open 1"},
        // The dirt invokes its ClearedAction at restore only.
        {"DIrtLodgePanel",
         T::VacuumCleaner,
         {"panel:success", "own collider off", "item collider on", "futa hidden", "hint 44",
          "used VacuumCleaner"},
         false,
         "own 1; item 1 0 1; futa 1 - 1; open 0",
         "own 0; item 1 1 1; futa 0 - 1; open 1"},
        {"FIrewoodPanel",
         T::GasCanBurner,
         {"panel:success", "own collider off", "tape shown", "smoke shown", "smoke2 shown",
          "smoke3 shown", "ClearedAction", "hint 30", "used GasCanBurner"},
         false,
         "own 1; tape 0 - 1; smoke 0 - 1; smoke2 0 - 1; smoke3 0 - 1; open 0",
         "own 0; tape 1 - 1; smoke 1 - 1; smoke2 1 - 1; smoke3 1 - 1; open 1"},
        {"PaintingLodgePanel",
         T::DriverBit,
         {"panel:success", "own collider off", "futa hidden", "camera:click",
          "ScrewCollision collider off", "depth 0", "hint 13", "used DriverBit"},
         true,
         "own 1; futa 1 - 1; ScrewCollision 1 1 1; open 0",
         "own 0; futa 0 - 1; ScrewCollision 1 0 1; open 0"},
        {"PCLodgePanel",
         T::SSD,
         {"panel:success", "own collider off", "tape shown", "SSD shown", "ClearedAction",
          "hint 24", "used SSD"},
         false,
         "own 1; tape 0 - 1; SSD 0 - 1; open 0",
         "own 0; tape 1 - 1; SSD 1 - 1; open 1"},
        // The tablet stand has no ClearedAction at all.
        {"SmartPhoneLodhePanel",
         T::iPhone,
         {"panel:success", "own collider off", "iPad shown", "hint 8", "used iPhone"},
         false,
         "own 1; iPad 0 - 1; open 0",
         "own 0; iPad 1 - 1; open 0"},
        {"TargetPanel",
         T::Riffle,
         {"panel:success", "own collider off", "item collider on", "ClearedAction", "hint 36",
          "used Riffle"},
         false,
         "own 1; item 1 0 1; open 0",
         "own 0; item 1 1 1; open 1"},
        {"TVLodgePanel",
         T::TVRemoteLodge,
         {"panel:success", "own collider off", "tape shown", "ClearedAction", "hint 18",
          "used TVRemoteLodge"},
         false,
         "own 1; tape 0 - 1; open 0",
         "own 0; tape 1 - 1; open 1"},
        // The gate saves nothing: after a restart it is shut again.
        {"GateLodgePanel",
         T::Key,
         {"panel:success", "own collider off", "ClearedAction"},
         false,
         "own 1; open 0",
         "own 1; open 0"},
    };
    return rows;
}

// Into the box, as a pickup or a combination puts it: marked obtained, so that a restart finds
// it again while it is not used up.
void Obtain(T type) {
    ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(type));
    SaveManager::instance->SetFlag(type, true);
}

int SlotOf(T type) {
    const auto& slots = ItemBox::instance->slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const auto& item = slots[i]->item; item && item->type == type)
            return static_cast<int>(i);
    return -1;
}

// Something the place does not take.
T Other(T needed) {
    return needed == T::Ball ? T::Key : T::Ball;
}

void OpenCloseUp(PuzzlePanel& panel) {
    panel.gameObject().Parent()->GetComponent<ZoomCameraSetter>()->OnClickObj();
}

void Tap(PuzzlePanel& panel) {
    static_cast<ItemUsePanel&>(panel).OnClick();
}

TEST(ItemUsePanelsTable, TheRightItemIsUsedOnceWithTheStepsInThePlacesOrder) {
    for (const UseRow& row : Rows()) {
        PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
        PuzzlePanel& panel = room.Panel(row.panel);
        EXPECT_EQ(room.Look(panel), row.freshLook) << row.panel;
        OpenCloseUp(panel);
        ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(Other(row.needed)));
        Obtain(row.needed);
        ItemBox& box = *ItemBox::instance;

        room.Watch(panel);
        Tap(panel);
        EXPECT_EQ(room.Trace(), Lines{}) << row.panel << ": nothing selected";
        box.OnSlotClick(0);
        room.Watch(panel);
        Tap(panel);
        EXPECT_EQ(room.Trace(), Lines{}) << row.panel << ": another item selected";
        EXPECT_EQ(box.SelectSlotnumber, 0) << row.panel << ": the selection stays";
        EXPECT_EQ(room.Look(panel), row.freshLook) << row.panel;

        const int slot = SlotOf(row.needed);
        box.OnSlotClick(slot);
        room.Watch(panel);
        Tap(panel);
        EXPECT_EQ(room.Trace(), row.using_) << row.panel;
        EXPECT_EQ(CameraManager::instance->zoomcount, row.returnsCamera ? 0 : 1) << row.panel;
        EXPECT_FALSE(box.slots[static_cast<std::size_t>(slot)]->item) << row.panel;
        EXPECT_EQ(box.selectSlot, nullptr) << row.panel;
        EXPECT_EQ(box.SelectSlotnumber, ItemBox::kNoSlot) << row.panel;
        // Saved before the tap ends: the store holds the record as it is now.
        const bool saves = row.needed != T::Key;
        EXPECT_EQ(SaveManager::instance->GetUseItemFlag(row.needed), saves) << row.panel;
        EXPECT_EQ(room.prefs().Get(SaveManager::SAVE_KEY), SaveManager::instance->saveData.ToJson())
            << row.panel;
        EXPECT_TRUE(room.Look(panel).starts_with("own 0")) << row.panel << ": closed to taps";
    }
}

TEST(ItemUsePanelsTable, APlaceRestoresFromTheUsedFlagOfItsItem) {
    for (const UseRow& row : Rows()) {
        PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
        PuzzlePanel& panel = room.Panel(row.panel);
        OpenCloseUp(panel);
        Obtain(row.needed);
        ItemBox::instance->OnSlotClick(SlotOf(row.needed));
        Tap(panel);
        room.Frame();
        const SaveData saved = SaveManager::instance->saveData;

        room.Restart();
        EXPECT_EQ(room.Look(room.Panel(row.panel)), row.restoredLook) << row.panel;
        EXPECT_EQ(room.SoundsSinceStart(), Lines{}) << row.panel << " restores in silence";
        EXPECT_EQ(SaveManager::instance->saveData, saved) << row.panel << " restore writes nothing";
        EXPECT_EQ(CameraManager::instance->zoomcount, 0) << row.panel;
        // A used item stays out of the box; the gate's key is back, ready to be used again.
        EXPECT_EQ(SlotOf(row.needed) >= 0, row.needed == T::Key) << row.panel;
    }
}

// The gate's key is the one item used without being saved: after a restart it is back in the
// box and opens the gate again.
TEST(ItemUsePanels, TheGatesKeyIsBackAfterARestartAndOpensTheGateAgain) {
    PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
    PuzzlePanel& gate = room.Panel("GateLodgePanel");
    OpenCloseUp(gate);
    Obtain(T::Key);
    ItemBox::instance->OnSlotClick(SlotOf(T::Key));
    Tap(gate);
    EXPECT_EQ(SlotOf(T::Key), -1);
    room.Restart();
    PuzzlePanel& again = room.Panel("GateLodgePanel");
    OpenCloseUp(again);
    ItemBox::instance->OnSlotClick(SlotOf(T::Key));
    room.Watch(again);
    Tap(again);
    EXPECT_EQ(room.Trace(), (Lines{"panel:success", "own collider off", "ClearedAction"}));
}

}  // namespace
