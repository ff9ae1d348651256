/*
 * Fades a canvas group and runs a scene change behind it. FadeOutToIn raises alpha to 1, runs the
 * given action and then clears alpha; until the action is due, fading_ makes other fade requests
 * refuse. One manager is kept across scene loads.
 */
#include "Scripts/FadeIOManager.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

FadeIOManager* FadeIOManager::instance = nullptr;

void FadeIOManager::Describe(ClassBuilder<FadeIOManager>& c) {
    c.Field("canvasGroup", &FadeIOManager::canvasGroup).Required();
    c.Operation("FadeOut", &FadeIOManager::FadeOut);
    c.Operation("FadeIn", &FadeIOManager::FadeIn);
}
REGISTER_CLASS(FadeIOManager)

FadeIOManager::~FadeIOManager() {
    if (instance == this) instance = nullptr;
}

void FadeIOManager::Awake() {
    // A later manager removes itself while a live one holds instance; if the holder is already
    // destroyed, the newcomer takes over.
    if (instance && instance != this && !instance->gameObject().IsDestroyed()) {
        gameObject().Destroy();
        return;
    }
    instance = this;
    SceneManager::KeepOnLoad(gameObject());
}

// True tells the caller to return without starting a tween; the refusal is logged under the name
// in what.
bool FadeIOManager::RefuseWhileFading(const char* what) const {
    if (!fading_) return false;
    Debug::Log(std::string("FadeIOManager: ") + what +
               " ignored, a scene change is already fading");
    return true;
}

bool FadeIOManager::FadeOutToIn(std::function<void()> action) {
    // On false the action is dropped, not queued, so the caller must ask again if it still
    // matters.
    if (RefuseWhileFading("scene change")) return false;
    fading_ = true;
    Tween::Alpha(*canvasGroup, 1.0f, kFadeSeconds, [this, action = std::move(action)] {
        fading_ = false;
        // Runs at full alpha, before the tween below uncovers the view; an empty action gives just
        // the fade.
        if (action) action();
        Tween::Alpha(*canvasGroup, 0.0f, 0.0f);
    });
    return true;
}

void FadeIOManager::FadeOut() {
    // A new tween would replace the scene change's own and its scene would never load.
    if (RefuseWhileFading("FadeOut")) return;
    Tween::Alpha(*canvasGroup, 1.0f, kFadeSeconds);
}

void FadeIOManager::FadeIn() {
    if (RefuseWhileFading("FadeIn")) return;
    // The duration is zero, so this clears at once, while FadeOut takes kFadeSeconds.
    Tween::Alpha(*canvasGroup, 0.0f, 0.0f);
}
