/*
 * Registers the catalogue's item list so a data file can fill it.
 */
#include "Scripts/Items/ItemDatabaseEntity.h"

#include "platform/Registry.h"

void ItemDatabaseEntity::Describe(ClassBuilder<ItemDatabaseEntity>& c) {
    c.Field("items", &ItemDatabaseEntity::items);
}
REGISTER_CLASS(ItemDatabaseEntity)
