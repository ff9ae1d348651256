/*
 * Defines item copying that drops the zoom template, and registers the item's fields and type
 * names for data files and scripts.
 */
#include "Scripts/Items/Item.h"

#include "Scripts/Ids/IdNames.h"
#include "platform/Registry.h"

Item::Item(const Item& other) : type(other.type), sprite(other.sprite) {}

Item& Item::operator=(const Item& other) {
    type = other.type;
    sprite = other.sprite;
    // A target that already had a template would otherwise keep it beside the new type and
    // picture.
    zoomPrefab = Template{};
    return *this;
}

void Item::Describe(ClassBuilder<Item>& c) {
    c.Field("type", &Item::type).Required();
    c.Field("sprite", &Item::sprite);
    c.Field("zoomPrefab", &Item::zoomPrefab);
}
REGISTER_CLASS(Item)

const EnumInfo& DescribeEnum(Item::Type) {
    static const EnumInfo info = GameIds::NamesByValue("Item.Type", GameIds::kItemTypes);
    return info;
}
