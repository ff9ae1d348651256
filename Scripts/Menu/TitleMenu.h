#pragma once

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
class GameObject;
template <class T>
class ClassBuilder;

// The title screen's new-game confirmation panel: a new game erases the stored progress, so
// it is asked for twice.
class TitleMenu : public Behaviour {
  public:
    static const char* ClassName() { return "TitleMenu"; }
    static void Describe(ClassBuilder<TitleMenu>& c);

    GameObject* newGamePanel = nullptr;
    SoundCue pushButton;
    AudioSource* audioSource = nullptr;

    void Start() override;
    void OnClickNewGame();
    void OnBackNewGame();
};
