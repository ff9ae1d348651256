/*
 * Declares a behaviour that switches one canvas, with the pointer to it as its only data.
 */
#pragma once

#include "platform/Behaviour.h"

class GameObject;
template <class T>
class ClassBuilder;

// A stand-alone how-to-play toggle, without sound.
class HowToPanel : public Behaviour {
  public:
    static const char* ClassName() { return "HowToPanel"; }
    static void Describe(ClassBuilder<HowToPanel>& c);

    GameObject* HowToCanvas = nullptr;

    void OnClickHowTo();
    // Only hides the canvas, despite the name, so OnClickHowTo can show it again.
    void OnDestroyHowToPanel();
};
