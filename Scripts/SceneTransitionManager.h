#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/Behaviour.h"

class AudioSource;
template <class T>
class ClassBuilder;

// The game's four scene changes, each with the button sound and the fade. A new game also
// erases the stored progress, at once, as its fade starts.
class SceneTransitionManager : public Behaviour {
  public:
    static const char* ClassName() { return "SceneTransitionManager"; }
    static void Describe(ClassBuilder<SceneTransitionManager>& c);

    SoundCue pushButton;
    AudioSource* audioSource = nullptr;

    void Start() override;

    void OnTransitionToMainScene();
    void NewGameToMainScene();
    void OnTransitionToClearScene();
    void OnTransitionToTitleScene();

  private:
    // Sound, then the fade whose end loads the scene; false when a change already fades.
    bool Transition(void (*load)());
    // The fade's callbacks; they hold nothing of this behaviour, which a scene load may end
    // before the fade does.
    static void SceneToTitle();
    static void SceneToMain();
    static void SceneToClear();
};
