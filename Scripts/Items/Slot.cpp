/*
 * Keeps a slot's picture and highlight in step with the item it holds, as ItemBox fills, selects
 * and empties it.
 */
#include "Scripts/Items/Slot.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Registry.h"

void Slot::Describe(ClassBuilder<Slot>& c) {
    c.Field("backPanel", &Slot::backPanel).Required();
    c.Field("image", &Slot::image).Required();
    c.Field("pushButton", &Slot::pushButton);
}
REGISTER_CLASS(Slot)

void Slot::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    // Start leaves the item alone, so one placed by another object's earlier Start survives.
    HideBackPanel();
}

void Slot::Set(const Item& newItem) {
    item = newItem;
    image->sprite = item->sprite;
}

void Slot::RemoveItem() {
    item.reset();
    image->sprite = Picture{};
    HideBackPanel();
}

void Slot::OnSelect() {
    backPanel->SetActive(true);
    if (audioSource) audioSource->PlayOneShot(pushButton);
}

void Slot::HideBackPanel() {
    backPanel->SetActive(false);
}
