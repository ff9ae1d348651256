/*
 * Restores one configured item at Start through ItemBox::instance, which the box's Awake must have
 * set.
 */
#include "Scripts/Items/FusionItem.h"

#include "Scripts/Items/ItemBox.h"
#include "platform/Registry.h"

void FusionItem::Describe(ClassBuilder<FusionItem>& c) {
    c.Field("type", &FusionItem::type).Required();
}
REGISTER_CLASS(FusionItem)

void FusionItem::Start() {
    ItemBox::instance->RestoreIfHeld(type);
}
