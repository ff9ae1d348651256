#pragma once

#include "platform/Behaviour.h"

class Animation;
template <class T>
class ClassBuilder;

// A chest that plays its own animation on request: Open and HitTimpani both play the default
// clip of the object's animation player from its start.
class Chest : public Behaviour {
  public:
    static const char* ClassName() { return "Chest"; }
    static void Describe(ClassBuilder<Chest>& c);

    static inline Chest* instance = nullptr;  // nothing sets or reads it
    Animation* anim = nullptr;

    void Awake() override;
    void Open();
    void HitTimpani();
};
