/*
 * Answers lookups by item type from the catalogue that the scene data fills in. Both public calls
 * go through Find: Spawn copies the entry found, and CreateZoomItem instantiates its template.
 * Other objects reach it through instance, so its Awake must run first.
 */
#include "Scripts/Items/ItemDatabase.h"

#include "platform/Registry.h"
#include "platform/SceneManager.h"

ItemDatabase* ItemDatabase::instance = nullptr;

void ItemDatabase::Describe(ClassBuilder<ItemDatabase>& c) {
    c.Field("ItemDatabaseEntity", &ItemDatabase::ItemDatabaseEntity).Required();
}
REGISTER_CLASS(ItemDatabase)

ItemDatabase::~ItemDatabase() {
    if (instance == this) instance = nullptr;
}

void ItemDatabase::Awake() {
    instance = this;
}

const Item* ItemDatabase::Find(Item::Type type) const {
    for (const Item& entry : ItemDatabaseEntity.items)
        if (entry.type == type) return &entry;
    return nullptr;
}

std::optional<Item> ItemDatabase::Spawn(Item::Type type) const {
    const Item* entry = Find(type);
    if (!entry) return std::nullopt;
    return Item(*entry);
}

GameObject* ItemDatabase::CreateZoomItem(Item::Type itemType) const {
    const Item* entry = Find(itemType);
    // The template must come from the catalogue entry itself, since Item's copy constructor leaves
    // it out.
    if (!entry || !entry->zoomPrefab.IsSet()) return nullptr;
    return SceneManager::Instantiate(entry->zoomPrefab);
}
