/*
 * Opens the overlay for the selected item and swaps the 3D object inside it. OnClickZoom shows the
 * panel, then ShowClickItem passes the box's selected item to ShowItem, which replaces the object
 * and tells the box to record its shown slot. Combining calls ShowItem directly with the new item.
 */
#include "Scripts/Items/ZoomPanel.h"

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/ItemDatabase.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

ZoomPanel* ZoomPanel::instance = nullptr;

void ZoomPanel::Describe(ClassBuilder<ZoomPanel>& c) {
    c.Field("zoomPanel", &ZoomPanel::zoomPanel).Required();
    c.Field("zoomObjParent", &ZoomPanel::zoomObjParent).Required();
    c.Operation("OnClickZoom", &ZoomPanel::OnClickZoom);
    c.Operation("ShowClickItem", &ZoomPanel::ShowClickItem);
    c.Operation("HideZoomPanel", &ZoomPanel::HideZoomPanel);
}
REGISTER_CLASS(ZoomPanel)

ZoomPanel::~ZoomPanel() {
    if (instance == this) instance = nullptr;
}

void ZoomPanel::Awake() {
    instance = this;
}

void ZoomPanel::Start() {
    canvas = gameObject().GetComponent<Canvas>();
    HideZoomPanel();
}

void ZoomPanel::OnClickZoom() {
    // Checked before activation, so with nothing selected the overlay stays as it was.
    if (!ItemBox::instance->GetSelectItem()) return;
    zoomPanel->SetActive(true);
    ShowClickItem();
}

void ZoomPanel::ShowClickItem() {
    ShowItem(ItemBox::instance->GetSelectItem());
}

void ZoomPanel::ShowItem(const Item* item) {
    DestroyZoomItem();
    if (item) {
        zoomItem = ItemDatabase::instance->CreateZoomItem(item->type);
        // The template's placement becomes its placement relative to the parent.
        if (zoomItem) zoomItem->transform().SetParent(zoomObjParent, false);
    }
    // Runs for null too; when a combination has just cleared the selection, this sets the shown
    // slot to none.
    ItemBox::instance->SetShowSlot();
}

void ZoomPanel::HideZoomPanel() {
    // Only visibility changes: zoomItem and the box's shown slot are left as they are.
    zoomPanel->SetActive(false);
}

void ZoomPanel::SetRenderCamera(Camera* camera) {
    if (canvas) canvas->renderCamera = camera;
}

void ZoomPanel::DestroyZoomItem() {
    if (!zoomItem) return;
    zoomItem->Destroy();
    zoomItem = nullptr;
}
