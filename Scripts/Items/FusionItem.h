#pragma once

#include "Scripts/Items/Item.h"
#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// Puts one held item back into the box at scene start, for items that no pickup restores.
class FusionItem : public Behaviour {
  public:
    static const char* ClassName() { return "FusionItem"; }
    static void Describe(ClassBuilder<FusionItem>& c);

    Item::Type type{};

    void Start() override;
};
