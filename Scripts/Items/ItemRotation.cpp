#include "Scripts/Items/ItemRotation.h"

#include <glm/vec3.hpp>

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

void ItemRotation::Describe(ClassBuilder<ItemRotation>& c) {
    c.Field("zoomObjParent", &ItemRotation::zoomObjParent).Required();
    c.Field("canvas", &ItemRotation::canvas).Required();
    c.Field("speed", &ItemRotation::speed);
}
REGISTER_CLASS(ItemRotation)

void ItemRotation::Update() {
    if (!Input::PointerHeld()) return;
    const float dx = Input::GetAxis("Mouse X");
    const float dy = Input::GetAxis("Mouse Y");

    // A negative turn about up carries the viewer-facing side (-z) towards +x, i.e. right;
    // a positive turn about right carries it towards +y, i.e. up.
    zoomObjParent->RotateAround(transform().Position(), canvas->Rotation() * glm::vec3(0, 1, 0),
                                -speed * dx);
    zoomObjParent->RotateAround(transform().Position(), canvas->Rotation() * glm::vec3(1, 0, 0),
                                dy * speed);
}
