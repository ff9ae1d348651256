/*
 * Turns a named operation into a scene load that runs from the shared fade's callback.
 */
#include "Scripts/SceneChange.h"

#include "Scripts/FadeIOManager.h"
#include "platform/Registry.h"
#include "platform/SceneManager.h"

void SceneChange::Describe(ClassBuilder<SceneChange>& c) {
    c.Field("nextSceneName", &SceneChange::nextSceneName).Required();
    c.Operation("NextScene", &SceneChange::NextScene);
}
REGISTER_CLASS(SceneChange)

void SceneChange::NextScene() {
    // The name is copied, so the callback stays valid after this behaviour is destroyed.
    FadeIOManager::instance->FadeOutToIn([name = nextSceneName] { SceneToMap(name); });
}

void SceneChange::SceneToMap(const std::string& name) {
    SceneManager::LoadScene(name);
}
