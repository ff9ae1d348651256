/*
 * Keeps the player's held items in a row of slots and tracks which slot is selected and which is
 * shown. A first tap selects a filled slot, a second tap on it opens the zoom view, and the zoom
 * view calls SetShowSlot to remember that slot. Selecting another slot then gives Fusion its
 * second half. New and restored items both enter through SetItem, which fills a slot and may
 * report a hint, while the save record decides what RestoreIfHeld brings back. Script hooks print
 * the same state and send player taps to the slots.
 */
#include "Scripts/Items/ItemBox.h"

#include <array>
#include <charconv>
#include <string>

#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Items/Slot.h"
#include "Scripts/Items/ZoomPanel.h"
#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ScriptLanguage.h"

ItemBox* ItemBox::instance = nullptr;

namespace {

// A type without a checkpoint needs this value spelled out in the table, because rows left off the
// end become 0, which ItemHint would pass on as a real checkpoint.
constexpr int kNoHint = -1;
using H = Hint::HintFlag;
constexpr int N(H hint) {
    return static_cast<int>(hint);
}

// The checkpoint an item clears the first time it enters the box, by Item::Type value.
constexpr std::array<int, static_cast<int>(Item::Type::Max)> kItemHints = {
    N(H::HintClogBoxLodge),    // Ball
    N(H::HintChestBed),        // BitLodge
    N(H::HintDustBoxLodge),    // Cutter
    N(H::HintCutterKnife),     // CutterKnife
    N(H::HintDriverBitLodge),  // DriverBit
    N(H::HintCupboardLeft),    // DriverLodge
    N(H::HintDularuminLodge),  // GasBurner
    N(H::HintBoxCardboard),    // GasCan
    N(H::HintGasBunerCan),     // GasCanBurner
    N(H::HintTVBoardLodge),    // iPhone
    kNoHint,                   // Key
    N(H::HintSideboardSofa),   // Knife
    N(H::HintSmallBoxTent),    // NipperLodge
    N(H::HintWallBrocken),     // Riffle
    N(H::HintBoardBathRoom),   // Scoop
    N(H::HintCoolerBoxLodge),  // SmartPhoneCharger
    N(H::HintSmallBoxSofa),    // SpanaLodge
    N(H::HintTent),            // SplittingAxe
    N(H::HintChestCardboard),  // SSD
    N(H::HintTalismanCIrcle),  // TalismanCircle
    N(H::HintVendingLodge),    // TalismanCircleLeft
    N(H::HintBathLodge),       // TalismanCircleRight
    N(H::HintTalismanSquare),  // TalismanSquare
    N(H::HintPostLodge),       // TalismanSquareLeft
    N(H::HintGuitar),          // TalismanSquareRight
    N(H::HintSideboardTV),     // TVRemoteLodge
    N(H::HintClosetLodge),     // VacuumCleaner
    N(H::HintGroungHole),      // Yen100
};

// Made by combining; their halves' pickups are gone, so the box itself puts them back.
constexpr std::array<Item::Type, 5> kCombinedItems = {
    Item::Type::CutterKnife,    Item::Type::DriverBit,      Item::Type::GasCanBurner,
    Item::Type::TalismanCircle, Item::Type::TalismanSquare,
};

bool Holds(const Slot* slot, Item::Type type) {
    const Item* item = slot ? slot->GetItem() : nullptr;
    return item && item->type == type;
}

std::string PositionText(int position) {
    return position < 0 ? std::string("none") : std::to_string(position);
}

}  // namespace

void ItemBox::Describe(ClassBuilder<ItemBox>& c) {
    c.Field("slots", &ItemBox::slots).Required();
    c.Field("zoom", &ItemBox::zoom).Required();
    c.Field("pushButton", &ItemBox::pushButton);
    c.Field("hint", &ItemBox::hint).Required();
    c.Operation("OnSlotClick", &ItemBox::OnSlotClick);
    c.Operation("UseSelectItem", &ItemBox::UseSelectItem);
    c.Operation("UseShowItem", &ItemBox::UseShowItem);
    c.Operation("SetShowSlot", &ItemBox::SetShowSlot);
}
REGISTER_CLASS(ItemBox)

// The item box in scripts: `print slots`, and `slot N`, a player's tap on slot N.
namespace {
// With a Knife in the first of three slots, selected but not shown, this gives "slots Knife - -
// selected 0 shown none".
std::optional<std::string> DescribeSlots(ScriptContext&) {
    const ItemBox* box = ItemBox::instance;
    if (!box) return std::nullopt;
    std::string text = "slots";
    for (const Slot* slot : box->slots) {
        const Item* item = slot ? slot->GetItem() : nullptr;
        text += ' ';
        text +=
            item ? DescribeEnum(item->type).NameOf(static_cast<int>(item->type)) : std::string("-");
    }
    text += " selected " + PositionText(box->PositionOf(box->selectSlot));
    text += " shown " + PositionText(box->PositionOf(box->showSlot));
    return text;
}

void TapSlot(ScriptContext& script, const std::vector<std::string>& args) {
    const std::string& position = args[0];
    const ItemBox* box = ItemBox::instance;
    if (!box) throw ScriptError{"slot needs an ItemBox in the scene"};
    std::size_t n = 0;
    auto [end, ec] = std::from_chars(position.data(), position.data() + position.size(), n);
    // Parsing to an unsigned number rejects "-1", the end check rejects trailing text such as
    // "3x", and a number too large for the type sets ec.
    if (ec != std::errc() || end != position.data() + position.size())
        throw ScriptError{"slot takes a slot position, got " + position};
    if (n >= box->slots.size())
        throw ScriptError{"the item box has " + std::to_string(box->slots.size()) + " slots"};
    Slot* slot = box->slots[n];
    if (!slot) throw ScriptError{"slot " + position + " is not set"};
    script.TapAsPlayer(slot->gameObject());
}

[[maybe_unused]] const bool scriptRegistered =
    ScriptLanguage::AddPrintView(
        {"slots",
         "= slots T0 T1 ... selected S shown W: the item in each slot (- when empty), the "
         "selected and the shown slot (none when there is none)",
         DescribeSlots}) &&
    ScriptLanguage::AddCommand(
        {"slot", "N", "a player's tap on slot N of the item box, from 0", 1, 1, TapSlot});
}  // namespace

ItemBox::ItemBox() : SelectSlotnumber(kNoSlot) {}

ItemBox::~ItemBox() {
    if (instance == this) instance = nullptr;
}

void ItemBox::Awake() {
    instance = this;
    // Positions 0 to 9 are usable; position 10 would equal kNoSlot. A longer bar is only reported
    // here, and OnSlotClick ignores taps on the extra slots.
    if (slots.size() > static_cast<std::size_t>(kNoSlot))
        Debug::LogError("ItemBox: only the first 10 slots can be used");
}

void ItemBox::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();

    for (Item::Type type : kCombinedItems) RestoreIfHeld(type);

    // Checkpoint writes each flag straight back; the record is saved once per replayed hint.
    for (int h = 0; h < static_cast<int>(Hint::HintFlag::Max); ++h)
        if (SaveManager::instance->GetHintFlag(h)) hint->Checkpoint(h);
}

int ItemBox::PositionOf(const Slot* slot) const {
    if (!slot) return -1;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == slot) return static_cast<int>(i);
    return -1;
}

void ItemBox::OnSlotClick(int position) {
    // Without the kNoSlot bound, position 10 would match an unset SelectSlotnumber and open the
    // zoom view on the first tap.
    if (position < 0 || position >= kNoSlot || static_cast<std::size_t>(position) >= slots.size())
        return;
    Slot* tapped = slots[static_cast<std::size_t>(position)];
    if (!tapped || tapped->IsEmpty()) return;

    for (Slot* slot : slots)
        if (slot) slot->HideBackPanel();
    tapped->OnSelect();
    selectSlot = tapped;
    // Starting from kNoSlot, tapping slot 2 stores 2 and stops there; tapping slot 2 again finds 2
    // and opens the zoom view. Tapping a filled slot 3 in between stores 3, so slot 2 needs two
    // taps again. selectSlot is set before this because OnClickZoom reads it.
    if (position == SelectSlotnumber) {
        // Kept as it is, so every further tap on this slot opens the zoom view again.
        zoom->OnClickZoom();
        return;
    }
    SelectSlotnumber = position;
}

void ItemBox::SetItem(const std::optional<Item>& item) {
    // Spawn gives none for a type the catalogue lacks, and then no slot is filled and no hint is
    // recorded.
    if (!item) return;
    for (Slot* slot : slots) {
        if (slot && slot->IsEmpty()) {
            slot->Set(*item);
            break;
        }
    }
    // Callers mark the item obtained only after this, so the flag is false exactly on the
    // first obtaining; a full box still records the hint.
    if (!SaveManager::instance->GetItemFlag(item->type)) ItemHint(*item);
}

void ItemBox::RestoreIfHeld(Item::Type type) {
    const SaveManager* save = SaveManager::instance;
    // After Cutter and Knife are combined, both are obtained and used, so they stay out, while
    // CutterKnife is obtained and unused and comes back.
    if (save->GetItemFlag(type) && !save->GetUseItemFlag(type))
        SetItem(ItemDatabase::instance->Spawn(type));
}

void ItemBox::ItemHint(const Item& item) {
    const int type = static_cast<int>(item.type);
    if (type < 0 || type >= static_cast<int>(kItemHints.size())) return;
    const int number = kItemHints[static_cast<std::size_t>(type)];
    if (number != kNoHint) hint->Checkpoint(number);
}

bool ItemBox::CheckSelectItem(Item::Type useItemType) const {
    return Holds(selectSlot, useItemType);
}

bool ItemBox::CheckShowtItem(Item::Type useItemType) const {
    return Holds(showSlot, useItemType);
}

void ItemBox::UseSelectItem() {
    if (!selectSlot) return;
    selectSlot->RemoveItem();
    selectSlot = nullptr;
    // Resetting the number makes the next tap on this slot select it instead of opening the zoom
    // view.
    SelectSlotnumber = kNoSlot;
}

void ItemBox::UseShowItem() {
    if (!showSlot) return;
    showSlot->RemoveItem();
    showSlot = nullptr;
    // selectSlot is left alone here, but its number is forgotten, so the next tap on a slot still
    // selected only selects it again.
    SelectSlotnumber = kNoSlot;
}

const Item* ItemBox::GetSelectItem() const {
    return selectSlot ? selectSlot->GetItem() : nullptr;
}

void ItemBox::SetShowSlot() {
    // Records the selection at the time of the call; later taps move selectSlot and leave showSlot
    // behind, which lets the two differ.
    showSlot = selectSlot;
}

std::optional<Item> ItemBox::Fusion(Item::Type item0, Item::Type item1, Item::Type spawnItem) {
    // With Cutter shown and Knife selected, Fusion(Cutter, Knife, CutterKnife) matches the first
    // pair; swapped, it matches the second. If both pointers name one slot, two different types
    // cannot match.
    const bool match = (CheckShowtItem(item0) && CheckSelectItem(item1)) ||
                       (CheckShowtItem(item1) && CheckSelectItem(item0));
    if (!match) return std::nullopt;
    if (audioSource) audioSource->PlayOneShot(pushButton);
    // Both halves leave before the caller stores the result, so even a full box has room for it.
    UseSelectItem();
    UseShowItem();
    return ItemDatabase::instance->Spawn(spawnItem);
}
