#pragma once

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;

template <class T>
class ClassBuilder;

// A string of the guitar beside GuitarPanel: a tap plays its note (the panel itself is silent).
class GuitarSound : public Behaviour {
  public:
    static const char* ClassName() { return "GuitarSound"; }
    static void Describe(ClassBuilder<GuitarSound>& c);

    SoundCue guitar;
    AudioSource* audioSource = nullptr;

    void Start() override;
    void playGuitar();
};
