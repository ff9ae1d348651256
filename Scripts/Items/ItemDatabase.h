#pragma once

#include <optional>

#include "Scripts/Items/Item.h"
#include "Scripts/Items/ItemDatabaseEntity.h"
#include "platform/Behaviour.h"

class GameObject;

template <class T>
class ClassBuilder;

// The live catalogue of the main scene. Everything else names items by type only and comes
// here for a fresh record or a fresh zoom object.
class ItemDatabase : public Behaviour {
  public:
    static const char* ClassName() { return "ItemDatabase"; }
    static void Describe(ClassBuilder<ItemDatabase>& c);

    static ItemDatabase* instance;

    // The field bears the name of its type, as the scene files write it.
    ::ItemDatabaseEntity ItemDatabaseEntity;

    ~ItemDatabase() override;
    void Awake() override;

    // A new record (type and picture, never the zoom template), or none for an unknown type.
    std::optional<Item> Spawn(Item::Type type) const;
    // A new root object copied from the type's zoom template, owned by the caller; or null.
    GameObject* CreateZoomItem(Item::Type itemType) const;

  private:
    const Item* Find(Item::Type type) const;
};
