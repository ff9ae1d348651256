#pragma once

#include <cstdint>

#include "Scripts/Ids/ItemTypes.h"
#include "platform/Assets.h"

struct EnumInfo;
template <class T>
class ClassBuilder;

// An item record: what it is, its picture in the item box, and the object shown in the zoom view.
class Item {
  public:
    // Made from the item list, whose values are part of the stored format.
    enum class Type : std::int32_t {
        HEARTHSIDE_ITEM_TYPES(HEARTHSIDE_ID_ENUMERATOR)  // the list, in value order
        Max = static_cast<std::int32_t>(GameIds::kItemTypeCount),
    };

    static const char* ClassName() { return "Item"; }
    static void Describe(ClassBuilder<Item>& c);

    // A catalogue entry as the data file builds it.
    Item() = default;
    // The copies the item box holds carry the type and the picture only: the zoom view always
    // asks the catalogue for the zoom object.
    Item(const Item& other);
    Item& operator=(const Item& other);
    // Moving keeps everything, so the catalogue's own list can grow without losing templates.
    Item(Item&&) noexcept = default;
    Item& operator=(Item&&) noexcept = default;

    Type type = Type::Ball;
    Picture sprite;
    Template zoomPrefab;
};

// Member names for scene fields and script arguments ("Knife"); Max is not among them.
const EnumInfo& DescribeEnum(Item::Type);
