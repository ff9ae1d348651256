#pragma once

#include "Scripts/Items/Item.h"
#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;

template <class T>
class ClassBuilder;

// A takeable object in the room. Taken once; at every scene start it is gone again and its
// item is back in the box unless it was used up. While the box is full it cannot be taken.
class PickupObj : public Behaviour {
  public:
    static const char* ClassName() { return "PickupObj"; }
    static void Describe(ClassBuilder<PickupObj>& c);

    SoundCue pushButton;
    AudioSource* audioSource = nullptr;
    Item::Type type{};

    void Start() override;

    // The same take, hiding the mesh of none, one, two or three children (the object's parts
    // that are drawn by child objects).
    void OnClickObj();
    void OnClickBook();
    void OnClickWine();
    void OnClickWineKoto();

  private:
    void Take(int hiddenChildren);
};
