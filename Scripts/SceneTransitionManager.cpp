/*
 * Each public transition passes a static loader to Transition, which plays the sound, hands the
 * loader to the shared fade and returns whether the fade accepted it. Only the new game reads that
 * answer, to decide whether the save key is deleted. Start must run before any of them, since it
 * finds the audio source that Transition uses.
 */
#include "Scripts/SceneTransitionManager.h"

#include "Scripts/FadeIOManager.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/SceneManager.h"

void SceneTransitionManager::Describe(ClassBuilder<SceneTransitionManager>& c) {
    c.Field("pushButton", &SceneTransitionManager::pushButton);
    c.Operation("OnTransitionToMainScene", &SceneTransitionManager::OnTransitionToMainScene);
    c.Operation("NewGameToMainScene", &SceneTransitionManager::NewGameToMainScene);
    c.Operation("OnTransitionToClearScene", &SceneTransitionManager::OnTransitionToClearScene);
    c.Operation("OnTransitionToTitleScene", &SceneTransitionManager::OnTransitionToTitleScene);
}
REGISTER_CLASS(SceneTransitionManager)

void SceneTransitionManager::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
}

bool SceneTransitionManager::Transition(void (*load)()) {
    // Played before the fade answers, so a tap refused during another change is still heard.
    audioSource->PlayOneShot(pushButton);
    return FadeIOManager::instance->FadeOutToIn(load);
}

void SceneTransitionManager::OnTransitionToMainScene() {
    Transition(&SceneToMain);
}

void SceneTransitionManager::NewGameToMainScene() {
    // Erased now, not when the scene loads: a game closed during the fade starts anew too.
    // A tap ignored while another change fades erases nothing.
    if (Transition(&SceneToMain)) PlayerPrefs::DeleteKey(SaveManager::SAVE_KEY);
}

void SceneTransitionManager::OnTransitionToClearScene() {
    Transition(&SceneToClear);
}

void SceneTransitionManager::OnTransitionToTitleScene() {
    Transition(&SceneToTitle);
}

void SceneTransitionManager::SceneToTitle() {
    SceneManager::LoadScene("Title");
}

// Serves both OnTransitionToMainScene and NewGameToMainScene, which differ only in the erased key.
void SceneTransitionManager::SceneToMain() {
    SceneManager::LoadScene("Main");
}

void SceneTransitionManager::SceneToClear() {
    SceneManager::LoadScene("Clear");
}
