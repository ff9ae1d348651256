#pragma once

#include <cstdint>

#include "platform/Assets.h"

struct EnumInfo;
template <class T>
class ClassBuilder;

// An item record: what it is, its picture in the item box, and the object shown in the zoom view.
class Item {
  public:
    // The values index the obtained and used arrays of the progress record, so they are part of
    // the stored format: never renumber them.
    enum class Type : std::int32_t {
        Ball = 0,
        BitLodge = 1,
        Cutter = 2,
        CutterKnife = 3,
        DriverBit = 4,
        DriverLodge = 5,
        GasBurner = 6,
        GasCan = 7,
        GasCanBurner = 8,
        iPhone = 9,
        Key = 10,
        Knife = 11,
        NipperLodge = 12,
        Riffle = 13,
        Scoop = 14,
        SmartPhoneCharger = 15,
        SpanaLodge = 16,
        SplittingAxe = 17,
        SSD = 18,
        TalismanCircle = 19,
        TalismanCircleLeft = 20,
        TalismanCircleRight = 21,
        TalismanSquare = 22,
        TalismanSquareLeft = 23,
        TalismanSquareRight = 24,
        TVRemoteLodge = 25,
        VacuumCleaner = 26,
        Yen100 = 27,
        Max = 28,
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
