/*
 * Checks on a live fixture scene how the item catalogue turns a type into an item record or a zoom
 * object, and what copying or moving an Item does to its zoom template. Each test builds a
 * LiveScene first and reaches the catalogue through ItemDatabase::instance afterwards; two of them
 * then edit its entries in place. Spawn and CreateZoomItem are held to the same entry, the first
 * one listed for the type.
 */
#include "Scripts/Items/ItemDatabase.h"

#include <gtest/gtest.h>

#include "Scripts/Items/ZoomObj.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "support/ItemsFixture.h"
#include "support/LiveScene.h"

namespace {

constexpr int kTypes = static_cast<int>(Item::Type::Max);

// The live catalogue's own entry for a type (the first one), or null.
Item* CatalogueEntry(Item::Type type) {
    // Walks the list by reference, so the result points into the catalogue itself: a write through
    // it changes the entry, and an insert into the list can leave it stale.
    for (Item& entry : ItemDatabase::instance->ItemDatabaseEntity.items)
        if (entry.type == type) return &entry;
    return nullptr;
}

TEST(ItemCatalogue, HasAPictureAndAZoomObjectForEveryItemType) {
    LiveScene live(ItemsFixturePath());
    ItemDatabase& db = *ItemDatabase::instance;
    // Max is the bound, not an item: the types tested run from 0 to Max - 1, and each of them
    // needs an entry.
    for (int t = 0; t < kTypes; ++t) {
        const auto type = static_cast<Item::Type>(t);
        const std::string name = DescribeEnum(type).NameOf(t);
        auto item = db.Spawn(type);
        ASSERT_TRUE(item.has_value()) << name;
        EXPECT_EQ(item->type, type) << name;
        EXPECT_EQ(item->sprite.name, name);
        GameObject* zoom = db.CreateZoomItem(type);
        ASSERT_NE(zoom, nullptr) << name;
        EXPECT_EQ(zoom->Parent(), nullptr) << name;  // made at the scene's root
        auto* obj = zoom->GetComponent<ZoomObj>();
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_EQ(obj->type, type) << name;
        zoom->Destroy();
    }
    // With no entry to find, Spawn answers an empty optional and CreateZoomItem a null pointer.
    EXPECT_FALSE(db.Spawn(Item::Type::Max).has_value());
    EXPECT_EQ(db.CreateZoomItem(Item::Type::Max), nullptr);
}

TEST(ItemCatalogue, SpawnGivesAFreshRecordWithoutTheZoomTemplate) {
    LiveScene live(ItemsFixturePath());
    ItemDatabase& db = *ItemDatabase::instance;
    const Item* entry = CatalogueEntry(Item::Type::Knife);
    ASSERT_NE(entry, nullptr);
    auto first = db.Spawn(Item::Type::Knife);
    auto second = db.Spawn(Item::Type::Knife);
    ASSERT_TRUE(first && second);
    // Each record is a copy made from the entry, which stays whole: a Spawn that took from it
    // would leave the entry, and every later record, without its picture.
    for (const auto* item : {&*first, &*second}) {
        EXPECT_EQ(item->type, Item::Type::Knife);
        EXPECT_EQ(item->sprite.name, "Knife");
        EXPECT_FALSE(item->zoomPrefab.IsSet());
    }
    EXPECT_EQ(entry->sprite.name, "Knife");
    EXPECT_TRUE(entry->zoomPrefab.IsSet());
}

TEST(ItemCatalogue, TheFirstOfTwoEntriesForATypeWins) {
    LiveScene live(ItemsFixturePath());
    ItemDatabase& db = *ItemDatabase::instance;
    auto& items = db.ItemDatabaseEntity.items;
    const Item* ball = CatalogueEntry(Item::Type::Ball);
    ASSERT_NE(ball, nullptr);
    // An earlier Knife entry drawn and shown as the Ball.
    Item duplicate;
    duplicate.type = Item::Type::Knife;
    duplicate.sprite = ball->sprite;
    // Set member by member, because copying the whole entry would drop the template. It also has
    // to happen before the insert, which shifts the entries that ball points into.
    duplicate.zoomPrefab = ball->zoomPrefab;
    items.insert(items.begin(), std::move(duplicate));

    auto knife = db.Spawn(Item::Type::Knife);
    ASSERT_TRUE(knife.has_value());
    EXPECT_EQ(knife->sprite.name, "Ball");
    GameObject* zoom = db.CreateZoomItem(Item::Type::Knife);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->name, "ZoomBall");
}

TEST(ItemCatalogue, AnEntryWithoutAZoomTemplateShowsNothing) {
    LiveScene live(ItemsFixturePath());
    ItemDatabase& db = *ItemDatabase::instance;
    Item* scoop = CatalogueEntry(Item::Type::Scoop);
    ASSERT_NE(scoop, nullptr);
    // A default Template counts as unset. Only the zoom object depends on it, so Spawn still gives
    // a record below.
    scoop->zoomPrefab = Template{};
    EXPECT_EQ(db.CreateZoomItem(Item::Type::Scoop), nullptr);
    EXPECT_TRUE(db.Spawn(Item::Type::Scoop).has_value());
}

TEST(ItemRecord, ACopyDropsTheZoomTemplateAndAMoveKeepsIt) {
    LiveScene live(ItemsFixturePath());
    const Item* entry = CatalogueEntry(Item::Type::Cutter);
    ASSERT_NE(entry, nullptr);
    Item copy(*entry);
    EXPECT_EQ(copy.type, Item::Type::Cutter);
    EXPECT_EQ(copy.sprite, entry->sprite);
    EXPECT_FALSE(copy.zoomPrefab.IsSet());
    Item assigned;
    assigned = *entry;
    EXPECT_EQ(assigned.sprite, entry->sprite);
    EXPECT_FALSE(assigned.zoomPrefab.IsSet());
    // The catalogue's own list may grow and move its entries without losing their templates.
    Item source;
    // Starts from a fresh Item given the template by hand, since a copy of the entry would arrive
    // without one and the move would prove nothing.
    source.zoomPrefab = entry->zoomPrefab;
    Item moved(std::move(source));
    EXPECT_TRUE(moved.zoomPrefab.IsSet());
}

}  // namespace
