/*
 * Plays the object's own animation on request, from either of two scene operations.
 */
#include "Scripts/Gimmick/Lodge/Chest.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void Chest::Describe(ClassBuilder<Chest>& c) {
    c.Operation("Open", &Chest::Open);
    c.Operation("HitTimpani", &Chest::HitTimpani);
}
REGISTER_CLASS(Chest)

void Chest::Awake() {
    // Open and HitTimpani use this pointer unchecked, so the object must carry an Animation and
    // Awake must run first.
    anim = gameObject().GetComponent<Animation>();
}

void Chest::Open() {
    anim->Play();
}

void Chest::HitTimpani() {
    anim->Play();
}
