#include "Scripts/Items/PickupObj.h"

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

void PickupObj::Describe(ClassBuilder<PickupObj>& c) {
    c.Field("pushButton", &PickupObj::pushButton);
    c.Field("type", &PickupObj::type).Required();
    c.Operation("OnClickObj", &PickupObj::OnClickObj);
    c.Operation("OnClickBook", &PickupObj::OnClickBook);
    c.Operation("OnClickWine", &PickupObj::OnClickWine);
    c.Operation("OnClickWineKoto", &PickupObj::OnClickWineKoto);
}
REGISTER_CLASS(PickupObj)

void PickupObj::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    if (!SaveManager::instance->GetItemFlag(type)) return;
    // Taken before: the object stays away and its item comes back unless it was used up.
    gameObject().SetActive(false);
    ItemBox::instance->RestoreIfHeld(type);
}

void PickupObj::OnClickObj() {
    Take(0);
}
void PickupObj::OnClickBook() {
    Take(1);
}
void PickupObj::OnClickWine() {
    Take(2);
}
void PickupObj::OnClickWineKoto() {
    Take(3);
}

void PickupObj::Take(int hiddenChildren) {
    // With every slot full the item stays where it is: nothing is taken, so nothing may be
    // marked obtained, or it would be lost until the next start.
    if (!ItemBox::instance->HasEmptySlot()) {
        if (audioSource) audioSource->PlayOneShot(pushButton);
        return;
    }
    ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(type));
    if (auto* collider = gameObject().GetComponent<BoxCollider>()) collider->enabled = false;
    if (auto* renderer = gameObject().GetComponent<Renderer>()) renderer->enabled = false;
    for (int i = 0; i < hiddenChildren; ++i) {
        GameObject* child = gameObject().Child(i);
        if (auto* mesh = child ? child->GetComponent<MeshRenderer>() : nullptr)
            mesh->enabled = false;
    }
    // Hidden but still active, so the sound plays to its end.
    if (audioSource) audioSource->PlayOneShot(pushButton);
    SaveManager::instance->SetFlag(type, true);
}
