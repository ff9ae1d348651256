#pragma once

#include <vector>

#include "Scripts/Items/Item.h"

template <class T>
class ClassBuilder;

// The item catalogue as a data asset (assets/data/NAME.json): what each item looks like in a
// slot and in the zoom view. Order only matters for duplicates: the first entry of a type wins.
class ItemDatabaseEntity {
  public:
    static const char* ClassName() { return "ItemDatabaseEntity"; }
    static void Describe(ClassBuilder<ItemDatabaseEntity>& c);

    std::vector<Item> items;
};
