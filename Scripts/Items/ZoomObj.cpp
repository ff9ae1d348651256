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

// Tried in this order; a match empties the selection, so at most one matches per tap.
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

    std::array<std::optional<Item>, kRecipes.size()> results;
    for (std::size_t i = 0; i < kRecipes.size(); ++i)
        results[i] = ItemBox::instance->Fusion(kRecipes[i].firstHalf, kRecipes[i].secondHalf,
                                               kRecipes[i].made);
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        if (!results[i]) continue;
        ItemBox::instance->SetItem(results[i]);
        ZoomPanel::instance->ShowItem(&*results[i]);
        SaveManager::instance->SetUsedFlag(kRecipes[i].firstHalf, true);
        SaveManager::instance->SetUsedFlag(kRecipes[i].secondHalf, true);
        SaveManager::instance->SetFlag(kRecipes[i].made, true);
    }
}
