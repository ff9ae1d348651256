#pragma once

#include "platform/Behaviour.h"

class AudioSource;
class GameObject;
template <class T>
class ClassBuilder;

// The music switch, on the object with the looping music source. The setting is not stored:
// every scene load starts with the music on.
class SettingMusic : public Behaviour {
  public:
    static const char* ClassName() { return "SettingMusic"; }
    static void Describe(ClassBuilder<SettingMusic>& c);

    GameObject* onButton = nullptr;
    GameObject* offButton = nullptr;
    AudioSource* audioSource = nullptr;

    void Start() override;
    void OffMusic();
    void OnMusic();
};
