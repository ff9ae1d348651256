/*
 * Flips a plate between open and closed on each OnClickObj. Only isOpen picks the direction, not
 * the animation's progress: the first tap opens, and a second closes even while the opening still
 * plays.
 */
#include "Scripts/Messages/Plates/Plate.h"

#include "platform/Animator.h"
#include "platform/Registry.h"

void Plate::Describe(ClassBuilder<Plate>& c) {
    c.Field("animator", &Plate::animator).Required();
    c.Operation("OnClickObj", &Plate::OnClickObj);
}
REGISTER_CLASS(Plate)

void Plate::OnClickObj() {
    if (isOpen)
        Close();
    else
        Open();
}

void Plate::Open() {
    isOpen = true;
    animator->Play("PlateOpenAnim");
}

void Plate::Close() {
    isOpen = false;
    animator->Play("PlateCloseAnim");
}
