#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
template <class T>
class ClassBuilder;

// Says so when the player tries an item on a place it does not fit. Bound after the place's own
// tap: the place uses a fitting item up, which empties the selection, so an item still selected
// after it is one the place refused. With nothing selected the tap stays the place's alone.
class WrongItemNotice : public Behaviour {
  public:
    static const char* ClassName() { return "WrongItemNotice"; }
    static void Describe(ClassBuilder<WrongItemNotice>& c);

    std::string message;
    SoundCue refused;
    AudioSource* audioSource = nullptr;

    void Start() override;
    void OnClick();
};
