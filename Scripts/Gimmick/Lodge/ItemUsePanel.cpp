/*
 * Gates a panel's solve steps on the item selected in the ItemBox.
 */
#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

#include "Scripts/Items/ItemBox.h"

void ItemUsePanel::OnClick() {
    if (!ItemBox::instance->CheckSelectItem(use_.needed)) return;
    Solve();
}
