/*
 * Turns a tap on the inspected object into an attempt at each recipe, with the box's shown and
 * selected items as the two halves.
 */
#include "Scripts/Items/ZoomObj.h"

#include <array>
#include <optional>
#include <string>

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ZoomPanel.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace {

struct Recipe {
    Item::Type firstHalf;
    Item::Type secondHalf;
    Item::Type made;
};

// Tried in this order; the first match uses up both halves, so it is the only one per tap.
constexpr std::array<Recipe, 5> kRecipes = {{
    {Item::Type::Cutter, Item::Type::Knife, Item::Type::CutterKnife},
    {Item::Type::BitLodge, Item::Type::DriverLodge, Item::Type::DriverBit},
    {Item::Type::GasCan, Item::Type::GasBurner, Item::Type::GasCanBurner},
    {Item::Type::TalismanCircleLeft, Item::Type::TalismanCircleRight, Item::Type::TalismanCircle},
    {Item::Type::TalismanSquareLeft, Item::Type::TalismanSquareRight, Item::Type::TalismanSquare},
}};

}  // namespace

void ZoomObj::Describe(ClassBuilder<ZoomObj>& c) {
    c.Field("type", &ZoomObj::type);
    c.Field("hintnum", &ZoomObj::hintnum);
    c.Operation("OnClickObj", &ZoomObj::OnClickObj);
}
REGISTER_CLASS(ZoomObj)

void ZoomObj::OnClickObj() {
    Debug::Log("拡大中のものをクリック:" + gameObject().name);

    for (const Recipe& recipe : kRecipes) {
        std::optional<Item> made =
            ItemBox::instance->Fusion(recipe.firstHalf, recipe.secondHalf, recipe.made);
        if (!made) continue;
        // The box gets the new item before SetFlag marks it obtained, because SetItem records the
        // hint only while that flag is false.
        ItemBox::instance->SetItem(made);
        // Fusion has cleared the selection, so this call also leaves the box with no shown slot.
        ZoomPanel::instance->ShowItem(&*made);
        // The used flags keep RestoreIfHeld from bringing the halves back at the next scene start.
        SaveManager::instance->SetUsedFlag(recipe.firstHalf, true);
        SaveManager::instance->SetUsedFlag(recipe.secondHalf, true);
        SaveManager::instance->SetFlag(recipe.made, true);
        return;
    }
}
