#pragma once

#include <optional>
#include <vector>

#include "Scripts/Items/Item.h"
#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class Hint;
class Slot;
class ZoomPanel;

template <class T>
class ClassBuilder;

// The inventory bar: a row of slots, the selected slot (tapped last) and the shown slot
// (opened in the zoom view), which together are the two halves of a combination.
class ItemBox : public Behaviour {
  public:
    static const char* ClassName() { return "ItemBox"; }
    static void Describe(ClassBuilder<ItemBox>& c);

    // SelectSlotnumber's "no slot"; it is also why the bar has at most 10 slots.
    static constexpr int kNoSlot = 10;

    static ItemBox* instance;

    std::vector<Slot*> slots;
    ZoomPanel* zoom = nullptr;
    SoundCue pushButton;  // a combination succeeded
    AudioSource* audioSource = nullptr;
    Hint* hint = nullptr;

    int SelectSlotnumber;
    Slot* selectSlot = nullptr;
    Slot* showSlot = nullptr;

    ItemBox();
    ~ItemBox() override;
    void Awake() override;
    void Start() override;

    void OnSlotClick(int position);
    // Into the lowest empty slot; records the item's hint when it is new to the player.
    void SetItem(const std::optional<Item>& item);
    // At scene start: back into the box if obtained and not used up. Its obtained flag is set,
    // so no hint is recorded.
    void RestoreIfHeld(Item::Type type);
    // Whether a slot is free for one more item.
    bool HasEmptySlot() const;
    bool CheckSelectItem(Item::Type useItemType) const;
    // Empties the selected slot; when that slot was also the shown one, nothing is shown
    // any more, so an item that lands there later is not taken for one already inspected.
    void UseSelectItem();
    bool CheckShowtItem(Item::Type useItemType) const;
    void UseShowItem();
    const Item* GetSelectItem() const;
    void SetShowSlot();
    // Combines the shown and the selected item when they are item0 and item1 in either order.
    std::optional<Item> Fusion(Item::Type item0, Item::Type item1, Item::Type spawnItem);

    // Position of a slot in the bar, or -1.
    int PositionOf(const Slot* slot) const;

  private:
    void ItemHint(const Item& item);
};
