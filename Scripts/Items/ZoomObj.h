#pragma once

#include "Scripts/Items/Item.h"
#include "platform/Behaviour.h"

template <class T>
class ClassBuilder;

// On each zoom object of the catalogue: a tap on the inspected object tries the combinations.
class ZoomObj : public Behaviour {
  public:
    static const char* ClassName() { return "ZoomObj"; }
    static void Describe(ClassBuilder<ZoomObj>& c);

    // Editor labels; nothing reads them.
    Item::Type type{};
    int hintnum = 0;

    void OnClickObj();
};
