#pragma once

#include "Scripts/Items/Item.h"
#include "platform/Behaviour.h"

class Camera;
class Canvas;
class GameObject;
class Transform;

template <class T>
class ClassBuilder;

// The overlay that shows the selected item as a 3D object the player can turn and tap.
class ZoomPanel : public Behaviour {
  public:
    static const char* ClassName() { return "ZoomPanel"; }
    static void Describe(ClassBuilder<ZoomPanel>& c);

    static ZoomPanel* instance;

    GameObject* zoomPanel = nullptr;  // the overlay's root, shown and hidden
    Canvas* canvas = nullptr;         // taken from this object at first activation
    Transform* zoomObjParent = nullptr;
    GameObject* zoomItem = nullptr;  // the zoom object now shown; owned here

    ~ZoomPanel() override;
    void Awake() override;
    void Start() override;

    void OnClickZoom();
    void ShowClickItem();
    // Replaces the zoom object with one of the item's type; the panel's visibility is the
    // caller's business. Null shows nothing.
    void ShowItem(const Item* item);
    void HideZoomPanel();
    void SetRenderCamera(Camera* camera);

  private:
    void DestroyZoomItem();
};
