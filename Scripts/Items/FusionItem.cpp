#include "Scripts/Items/FusionItem.h"

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Registry.h"

void FusionItem::Describe(ClassBuilder<FusionItem>& c) {
    c.Field("type", &FusionItem::type).Required();
}
REGISTER_CLASS(FusionItem)

void FusionItem::Start() {
    if (SaveManager::instance->GetItemFlag(type) && !SaveManager::instance->GetUseItemFlag(type))
        ItemBox::instance->SetItem(ItemDatabase::instance->Spawn(type));
}
