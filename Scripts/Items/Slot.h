#pragma once

#include <optional>

#include "Scripts/Items/Item.h"
#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class GameObject;
class Image;

template <class T>
class ClassBuilder;

// One place of the item box bar: holds at most one item and shows its picture.
class Slot : public Behaviour {
  public:
    static const char* ClassName() { return "Slot"; }
    static void Describe(ClassBuilder<Slot>& c);

    GameObject* backPanel = nullptr;  // the selection highlight behind the slot
    Image* image = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    std::optional<Item> item;

    void Start() override;

    void Set(const Item& newItem);
    void RemoveItem();
    // Null when the slot is empty.
    const Item* GetItem() const { return item ? &*item : nullptr; }
    bool IsEmpty() const { return !item.has_value(); }
    void OnSelect();
    void HideBackPanel();
};
