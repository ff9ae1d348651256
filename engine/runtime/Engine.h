#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/WorldPan.h"
#include "engine/runtime/AnimationPlayers.h"
#include "engine/runtime/LogSink.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Routine.h"

class AdNetwork;
class AssetDatabase;
struct Binding;
struct ClassInfo;
struct BuiltScene;
class CanvasGroup;
class ReviewService;
class SceneIndex;
struct TemplateAsset;
class UrlOpener;

// One running instance of the game: the loaded scene, the frame loop, routines and tweens,
// and the services the platform facades reach (log, input, random, preferences, audio).
// Exactly one is current at a time; a restart builds a new one.
class Engine {
  public:
    struct Services {
        PreferenceStore* prefs = nullptr;  // required
        AudioBackend* audio = nullptr;     // null: silent
        LogSink log;                       // empty: discard
        AssetDatabase* assets = nullptr;   // required for scene files
        std::uint32_t seed = 0;
        // The advertising SDK, the store's review service and the system's address opener;
        // null: the engine's own (no advertisement ever fills, a review dialog, addresses
        // only logged).
        AdNetwork* ads = nullptr;
        ReviewService* review = nullptr;
        UrlOpener* urls = nullptr;
        // Calendar time in UTC; empty: the system clock.
        std::function<std::chrono::system_clock::time_point()> utcNow;
    };

    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- scenes -------------------------------------------------------------------------
    // Loads a scene file now, replacing the current scene. On error the current scene is kept
    // untouched and the message names the file, object and field.
    bool LoadScene(const std::string& nameOrPath, std::string& error);
    // Replaces the current scene with objects already built (and checked) by the loader.
    void StartScene(std::unique_ptr<BuiltScene> scene);
    // The app's own scene changes happen at the end of the frame.
    void RequestScene(const std::string& name) { pendingScene_ = name; }
    const std::string& SceneName() const { return sceneName_; }
    const std::string& ScenePath() const { return scenePath_; }

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject* FindObject(const std::string& path) const;
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    // Objects just built (a scene, a clone): runs every Awake, then queues their Starts.
    void Awaken(const std::vector<Behaviour*>& behaviours);
    const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
    GameObject* Instantiate(const TemplateAsset& source);
    // The scene's components by kind, and the UI layout kept with them.
    SceneIndex& Index() const { return *index_; }

    // --- frames -------------------------------------------------------------------------
    // Runs one frame: Starts due, every Update, routines and tweens, removal of destroyed
    // objects, a requested scene change, and the store's commit if anything changed.
    // dt may be 0 (a frame of its own for one script command).
    void RunFrame(double dt);
    // Part of a frame for hosts that interleave their own steps (taps come first).
    void RunStarts();
    double Now() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frames_; }
    InputState& Input() { return input_; }
    WorldPan& Pan() { return pan_; }
    const WorldPan& Pan() const { return pan_; }

    // --- routines and tweens ------------------------------------------------------------
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    std::size_t RunningRoutines() const { return routines_.size(); }
    void TweenAlpha(CanvasGroup& group, float to, float seconds, std::function<void()> onComplete);
    AnimationPlayers& Animations() { return animations_; }

    // --- services -----------------------------------------------------------------------
    void Log(LogLevel level, std::string_view text) const;
    int RandomRange(int lo, int hi);
    PreferenceStore& Prefs() { return *services_.prefs; }
    AudioBackend& Audio() { return *audio_; }
    AssetDatabase& Assets() { return *services_.assets; }
    // Commit now and wait until it is on disk (app background, quit).
    void CommitPrefs();
    AdNetwork& Ads();
    ReviewService& Review();
    UrlOpener& Urls();
    std::chrono::system_clock::time_point UtcNow() const {
        return services_.utcNow ? services_.utcNow() : std::chrono::system_clock::now();
    }
    // Strips at the top and bottom of the screen, in reference dp (scaled with the rest of the
    // UI), that the game's UI is laid out to leave free (the banners stand there).
    void SetUiInsets(float top, float bottom) { uiInsets_ = {top, bottom}; }
    glm::vec2 UiInsets() const { return uiInsets_; }
    // The screen's edges that a notch, rounded corners or a home bar take, in dp (left, top,
    // right, bottom): every canvas, the banners' included, is laid out inside what is left.
    void SetSafeArea(glm::vec4 insets) { safeArea_ = glm::max(insets, glm::vec4(0.0f)); }
    glm::vec4 SafeArea() const { return safeArea_; }
    // The size in dp of the screen the host runs its frames for (the reference's until told):
    // what behaviours that fit the world to the layout read.
    void SetScreenDp(glm::vec2 screenDp) { screenDp_ = screenDp; }
    glm::vec2 ScreenDp() const { return screenDp_; }
    // The host's screen capture (ScreenCapture::CaptureScreenshot). Unset: captures fail.
    using ScreenCaptureFn = std::function<bool(const std::string& filePath, std::string& error)>;
    void SetScreenCapture(ScreenCaptureFn capture) { screenCapture_ = std::move(capture); }
    bool CaptureScreen(const std::string& filePath, std::string& error) {
        if (screenCapture_) return screenCapture_(filePath, error);
        error = "this build cannot capture the screen";
        return false;
    }

  private:
    struct RunningRoutine {
        std::uint64_t id;
        Behaviour* owner;
        Routine routine;
    };
    struct RunningTween {
        CanvasGroup* group;
        float from, to;
        double start, seconds;
        std::function<void()> onComplete;
    };

    void StepRoutines();
    void StepTweens();
    void RemoveDestroyed();
    void ClearScene(bool keepSurvivors);
    void ForgetObjectTree(GameObject& object);
    void ForgetSoundsAndTweens(GameObject& object);
    void NoteBindingsIntoDeadTrees(const std::vector<GameObject*>& staying,
                                   const std::function<bool(const GameObject&)>& dying);
    void RebindOrphanedBindings();
    // Sources marked to play when their scene starts (the music), on active objects.
    void PlayOnStart(const std::vector<Component*>& players);

    Services services_;
    std::unique_ptr<AudioBackend> silentAudio_;
    std::unique_ptr<AdNetwork> ownAds_;
    std::unique_ptr<ReviewService> ownReview_;
    std::unique_ptr<UrlOpener> ownUrls_;
    glm::vec2 uiInsets_{0.0f, 0.0f};
    glm::vec4 safeArea_{0.0f};
    glm::vec2 screenDp_{390.0f, 844.0f};
    AudioBackend* audio_;
    std::mt19937 random_;

    std::string sceneName_, scenePath_, pendingScene_;
    // Before the objects, so that it outlives the players in them.
    AnimationPlayers animations_;
    std::unique_ptr<SceneIndex> index_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Objects found by path before: a scene of thousands of rooms is not searched root by root
    // for every tap of a script. Let go whenever an object leaves the scene.
    struct FoundPaths {
        std::unordered_map<std::string, GameObject*> byPath;
        std::uint64_t departures = 0;
    };
    mutable FoundPaths found_;
    GameObject* SearchObject(const std::string& path) const;
    // Bindings whose targets are being freed, to be bound again by path once they are.
    struct Orphaned {
        Binding* binding;
        std::string path;
        const ClassInfo* cls;  // null: the target is the object itself
    };
    std::vector<Orphaned> orphaned_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    bool anyDestroyed_ = false;

    std::vector<RunningRoutine> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<RunningTween> tweens_;

    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    std::uint64_t frames_ = 0;
    InputState input_;
    WorldPan pan_;
    ScreenCaptureFn screenCapture_;

    Engine* previous_ = nullptr;
    friend class GameObject;
};
