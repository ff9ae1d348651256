// The game-facing facades of platform/, routed to the current Engine.
#include <cmath>
#include <functional>

#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneIndex.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace Debug {
void Log(std::string_view text) {
    Engine::Current().Log(LogLevel::Info, text);
}
void LogError(std::string_view text) {
    Engine::Current().Log(LogLevel::Error, text);
}
}  // namespace Debug

namespace Input {
bool PointerHeld() {
    return Engine::Current().Input().pointerHeld;
}
// Names are matched exactly, and one that is not known reads as 0 instead of failing: "mouse x"
// gives 0.
float GetAxis(std::string_view axis) {
    const InputState& in = Engine::Current().Input();
    if (axis == "Mouse X") return in.axesMove.x;
    if (axis == "Mouse Y") return in.axesMove.y;
    return 0.0f;
}
bool SpaceKeyDown() {
    return Engine::Current().Input().spaceDown;
}
}  // namespace Input

namespace Random {
int Range(int lo, int hi) {
    return Engine::Current().RandomRange(lo, hi);
}
}  // namespace Random

namespace Time {
double Now() {
    return Engine::Current().Now();
}
float DeltaTime() {
    return Engine::Current().DeltaTime();
}
}  // namespace Time

namespace PlayerPrefs {
bool HasKey(const std::string& key) {
    return Engine::Current().Prefs().Has(key);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    // The fallback stands in when Get yields no value; an empty string that it does yield comes
    // back as it is.
    return Engine::Current().Prefs().Get(key).value_or(fallback);
}
void SetString(const std::string& key, const std::string& value) {
    Engine::Current().Prefs().Set(key, value);
}
void DeleteKey(const std::string& key) {
    Engine::Current().Prefs().Delete(key);
}
}  // namespace PlayerPrefs

namespace Tween {
void Alpha(CanvasGroup& group, float to, float seconds, std::function<void()> onComplete) {
    Engine::Current().TweenAlpha(group, to, seconds, std::move(onComplete));
}
}  // namespace Tween

namespace SceneManager {
void LoadScene(const std::string& name) {
    Engine::Current().RequestScene(name);
}
std::string ActiveSceneName() {
    return Engine::Current().SceneName();
}
void KeepOnLoad(GameObject& object) {
    // The flag goes on the topmost ancestor, not on the object passed in: for /Room/Lamp it is
    // Room that gets keepOnLoad.
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    root->keepOnLoad = true;
}
const std::vector<Behaviour*>& AllBehaviours() {
    return Engine::Current().Behaviours();
}
GameObject& CreateObject(const std::string& name) {
    // The engine takes ownership of the new root; the caller gets a reference to it and must not
    // delete it.
    return Engine::Current().AddRoot(std::make_unique<GameObject>(name));
}
GameObject* Instantiate(const Template& source) {
    // A template with no asset gives null, so callers have to check the result.
    if (!source.asset) return nullptr;
    return Engine::Current().Instantiate(*source.asset);
}
void Adopt(Behaviour& behaviour) {
    // Looked up before Awaken, so that the engine receives a behaviour with its class filled in
    // where the Registry has one. A class already set is kept.
    if (!behaviour.classInfo) behaviour.classInfo = Registry::ClassOf(behaviour);
    Engine::Current().Awaken({&behaviour});
}

Camera* MainCamera() {
    // The cast rests on KindOf, which gives kCamera to Camera objects and nothing else. If several
    // are marked isMain, the first in the list wins, whether or not its object is active.
    for (Component* c : Engine::Current().Index().Listed(SceneIndex::kCamera))
        if (auto* cam = static_cast<Camera*>(c); cam->isMain) return cam;
    return nullptr;
}
}  // namespace SceneManager

RoutineHandle Behaviour::StartRoutine(std::string_view name) {
    // A behaviour without a stored class is looked up for this call, and the result is not written
    // back.
    const ClassInfo* info = classInfo ? classInfo : Registry::ClassOf(*this);
    const RoutineInfo* routine = info ? info->FindRoutine(std::string(name)) : nullptr;
    // An unknown name, or a class with no info, is logged and gives an empty handle, so the caller
    // carries on.
    if (!routine) {
        Engine::Current().Log(LogLevel::Error, "no routine named " + std::string(name));
        return {};
    }
    return Engine::Current().StartRoutine(*this, routine->start(*this));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().StopRoutine(handle);
}

void AudioSource::PlayOneShot(const SoundCue& cue) {
    // An unset cue is silently skipped. The cue's name is passed along because it need not be the
    // source's own clip, which Play uses.
    if (cue.IsSet()) Engine::Current().Audio().PlayOneShot(*this, cue.name);
}
void AudioSource::Play() {
    if (clip.IsSet()) Engine::Current().Audio().Play(*this);
}
void AudioSource::Stop() {
    Engine::Current().Audio().Stop(*this);
}
bool AudioSource::IsPlaying() const {
    return Engine::Current().Audio().IsPlaying(*this);
}

void Binding::Invoke() const {
    // A binding that lacks its target or its operation does nothing when invoked.
    if (target && operation) operation->invoke(target, arg);
}
