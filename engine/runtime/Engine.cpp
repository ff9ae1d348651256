#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/ads/HouseAdNetwork.h"
#include "engine/audio/SilentAudio.h"
#include "engine/runtime/SceneHeap.h"
#include "engine/runtime/SceneIndex.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LoggedUrlOpener.h"
#include "engine/services/SimulatedReviewService.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Registry.h"

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Services services)
    : services_(std::move(services)),
      random_(services_.seed),
      index_(std::make_unique<SceneIndex>()),
      previous_(g_current) {
    if (!services_.prefs) throw std::invalid_argument("Engine needs a preference store");
    SceneHeap::KeepFreedScenesForTheNext();
    if (services_.audio) {
        audio_ = services_.audio;
    } else {
        silentAudio_ = std::make_unique<SilentAudio>();
        audio_ = silentAudio_.get();
    }
    g_current = this;
}

Engine::~Engine() {
    routines_.clear();
    tweens_.clear();
    ClearScene(false);
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

// --- scenes -----------------------------------------------------------------------------

bool Engine::LoadScene(const std::string& nameOrPath, std::string& error) {
    SceneLoader loader(Assets());
    auto built = loader.LoadFile(Assets().ScenePath(nameOrPath), error);
    if (!built) return false;
    StartScene(std::move(built));
    return true;
}

void Engine::StartScene(std::unique_ptr<BuiltScene> built) {
    ClearScene(true);
    sceneName_ = built->name;
    scenePath_ = built->path;
    for (auto& root : built->roots) roots_.push_back(std::move(root));
    index_->AttachBuilt(built->objects, built->listed);
    RebindOrphanedBindings();  // a kept object's binding into the old scene follows its path
    // The animators stand in their start states before any behaviour's first step.
    animations_.StartAll(built->players);
    Awaken(built->behaviours);
    RunStarts();
    PlayOnStart(built->players);
}

void Engine::PlayOnStart(const std::vector<Component*>& players) {
    // Only sources still in the scene, active all the way up, after every Start has run.
    for (Component* c : players) {
        if (SceneIndex::KindIn(*c) != SceneIndex::kAudioSource || !SceneIndex::Live(*c->owner))
            continue;
        auto* source = static_cast<AudioSource*>(c);
        if (source->playOnStart && source->clip.IsSet()) audio_->Play(*source);
    }
}

void Engine::ClearScene(bool keepSurvivors) {
    pan_.Reset();
    std::vector<GameObject*> staying;
    for (const auto& root : roots_)
        if (keepSurvivors && root->keepOnLoad && !root->IsDestroyed())
            staying.push_back(root.get());
    if (!staying.empty())
        NoteBindingsIntoDeadTrees(staying, [&staying](const GameObject& o) {
            const GameObject* top = &o;
            while (top->Parent()) top = top->Parent();
            return std::find(staying.begin(), staying.end(), top) == staying.end();
        });
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& root : roots_) {
        if (keepSurvivors && root->keepOnLoad && !root->IsDestroyed()) {
            kept.push_back(std::move(root));
        } else {
            ForgetObjectTree(*root);
        }
    }
    // Behaviour pointers into the discarded trees go before the trees do.
    std::vector<Behaviour*> survivors;
    if (!kept.empty())
        for (Behaviour* b : behaviours_) {
            bool keep = std::any_of(kept.begin(), kept.end(), [b](const auto& root) {
                for (const GameObject* o = b->owner; o; o = o->Parent())
                    if (o == root.get()) return true;
                return false;
            });
            if (keep) survivors.push_back(b);
        }
    behaviours_ = std::move(survivors);
    const std::unordered_set<const Behaviour*> left(behaviours_.begin(), behaviours_.end());
    auto gone = [&left](const Behaviour* b) { return !left.count(b); };
    std::erase_if(startQueue_, gone);
    std::erase_if(routines_, [&gone](const RunningRoutine& r) { return gone(r.owner); });
    roots_.clear();  // the discarded trees go here, before the survivors' bindings are mended
    roots_ = std::move(kept);
}

void Engine::ForgetObjectTree(GameObject& object) {
    index_->Detach(object);
    ForgetSoundsAndTweens(object);
}

void Engine::ForgetSoundsAndTweens(GameObject& object) {
    if (SceneIndex::Has(object, SceneIndex::kAudioSource))
        for (const auto& c : object.Components())
            if (auto* source = dynamic_cast<AudioSource*>(c.get())) audio_->Forget(*source);
    if (!tweens_.empty() && SceneIndex::Has(object, SceneIndex::kCanvasGroup))
        std::erase_if(tweens_, [&object](const RunningTween& t) {
            return &t.group->gameObject() == &object;
        });
    for (const auto& child : object.Children()) ForgetSoundsAndTweens(*child);
}

namespace {
// Whether the object, and each above it, is named as the path says and not destroyed.
bool StandsAt(const GameObject& object, std::string_view path) {
    std::size_t end = path.size();
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const std::string& name = o->name;
        if (o->IsDestroyed() || end < name.size() + 1 ||
            path.compare(end - name.size(), name.size(), name) != 0 ||
            path[end - name.size() - 1] != '/')
            return false;
        end -= name.size() + 1;
    }
    return end == 0;
}
}  // namespace

GameObject* Engine::FindObject(const std::string& path) const {
    if (found_.departures != index_->Departures() || found_.byPath.size() > 4096) {
        found_.byPath.clear();
        found_.departures = index_->Departures();
    }
    if (auto it = found_.byPath.find(path); it != found_.byPath.end()) {
        GameObject* o = it->second;
        const GameObject* top = o;
        while (top->Parent()) top = top->Parent();
        if (index_->Holds(*top) && StandsAt(*o, path)) return o;
        found_.byPath.erase(it);
    }
    GameObject* o = SearchObject(path);
    if (o && index_->Holds(*o)) found_.byPath.emplace(path, o);
    return o;
}

GameObject* Engine::SearchObject(const std::string& path) const {
    if (path.size() < 2 || path[0] != '/') return nullptr;
    std::size_t start = 1;
    const GameObject* current = nullptr;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        GameObject* next = nullptr;
        if (!current) {
            for (const auto& root : roots_)
                if (root->name == part && !root->IsDestroyed()) {
                    next = root.get();
                    break;
                }
        } else {
            next = current->FindChild(part);
        }
        if (!next) return nullptr;
        current = next;
        start = end + 1;
    }
    return const_cast<GameObject*>(current);
}

GameObject& Engine::AddRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
    GameObject& root = *roots_.back();
    index_->Attach(root);  // or, for an object of the scene moved to the top, noted as moved
    return root;
}

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject& object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &object) {
            auto out = std::move(*it);
            roots_.erase(it);
            index_->Touch();
            return out;
        }
    }
    return nullptr;
}

void Engine::Awaken(const std::vector<Behaviour*>& behaviours) {
    behaviours_.insert(behaviours_.end(), behaviours.begin(), behaviours.end());
    for (Behaviour* b : behaviours) b->Awake();
    startQueue_.insert(startQueue_.end(), behaviours.begin(), behaviours.end());
}

GameObject* Engine::Instantiate(const TemplateAsset& source) {
    SceneLoader loader(Assets());
    std::string error;
    auto built = loader.BuildTemplate(source, this, error);
    if (!built) {
        Log(LogLevel::Error, error);
        return nullptr;
    }
    GameObject& root = AddRoot(std::move(built->roots.front()));
    animations_.StartAll(built->players);
    Awaken(built->behaviours);
    return &root;
}

// --- frames -----------------------------------------------------------------------------

void Engine::RunStarts() {
    // A Start may activate further objects; those later in the queue start in this same pass.
    // The ones left waiting (inactive, or a disabled behaviour, which waits until it is first
    // enabled) close up behind as the pass goes, so a scene of thousands of behaviours starts
    // in one sweep. A Start may queue more (a clone's); they come at the end.
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (b->owner->IsDestroyed()) continue;
        if (b->enabled && b->owner->ActiveInHierarchy()) {
            b->started = true;
            b->Start();
        } else {
            startQueue_[waiting++] = b;
        }
    }
    startQueue_.resize(waiting);
}

void Engine::RunFrame(double dt) {
    deltaTime_ = static_cast<float>(dt);
    time_ += dt;
    ++frames_;

    RunStarts();
    // Index loop: an Update may add behaviours (clones).
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started && b->enabled && !b->owner->IsDestroyed() && b->owner->ActiveInHierarchy())
            b->Update();
    }
    // SDK events reach the game here, on the main thread, after the frame's Updates.
    Ads().Update();
    Review().Update();
    StepRoutines();
    StepTweens();
    animations_.Step(dt);
    RunStarts();
    audio_->Update();
    RemoveDestroyed();

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        std::string error;
        if (!LoadScene(name, error)) Log(LogLevel::Error, error);
    }
    input_.EndFrame();
    if (Prefs().Dirty()) Prefs().Commit();
}

void Engine::CommitPrefs() {
    if (Prefs().Dirty()) Prefs().Commit();
    Prefs().WaitForDisk();
}

namespace {
// The clips of the objects above a tree that goes away forget the objects of that tree they
// moved, so no clip writes to an object that is gone.
void ForgetClipTargetsIn(GameObject& parent, const GameObject& gone) {
    auto inGone = [&gone](const GameObject* o) {
        for (; o; o = o->Parent())
            if (o == &gone) return true;
        return false;
    };
    auto forget = [&](ClipRef& clip) {
        for (GameObject*& target : clip.targets)
            if (target && inGone(target)) target = nullptr;
    };
    for (GameObject* o = &parent; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            if (auto* animation = dynamic_cast<Animation*>(c.get())) forget(animation->clip);
            if (auto* animator = dynamic_cast<Animator*>(c.get()))
                for (AnimatorState& state : animator->states) forget(state.clip);
        }
}
}  // namespace

void Engine::RemoveDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    auto dead = [](const GameObject* o) {
        for (; o; o = o->Parent())
            if (o->IsDestroyed()) return true;
        return false;
    };
    std::erase_if(behaviours_, [&](Behaviour* b) { return dead(b->owner); });
    std::erase_if(startQueue_, [&](Behaviour* b) { return dead(b->owner); });
    std::erase_if(routines_, [&](const RunningRoutine& r) { return dead(r.owner->owner); });
    std::vector<GameObject*> staying;
    for (const auto& root : roots_)
        if (!root->IsDestroyed()) staying.push_back(root.get());
    NoteBindingsIntoDeadTrees(staying, [&dead](const GameObject& o) { return dead(&o); });

    std::function<void(GameObject&)> sweep = [&](GameObject& o) {
        for (int i = o.ChildCount() - 1; i >= 0; --i) {
            GameObject* child = o.Child(i);
            if (child->IsDestroyed()) {
                ForgetObjectTree(*child);
                ForgetClipTargetsIn(o, *child);
                child->DetachFromParent();
            } else {
                sweep(*child);
            }
        }
    };
    for (auto it = roots_.begin(); it != roots_.end();) {
        if ((*it)->IsDestroyed()) {
            ForgetObjectTree(**it);
            it = roots_.erase(it);
        } else {
            sweep(**it);
            ++it;
        }
    }
    RebindOrphanedBindings();
}

namespace {
// Every event list of the objects from o down, leaving out the trees that skip names.
template <class Skip, class F>
void ForEachEventList(GameObject& o, const Skip& skip, F&& visit) {
    if (skip(o)) return;
    for (const auto& c : o.Components()) {
        const ClassInfo* cls = Registry::ClassOf(*c);
        if (!cls) continue;
        for (const FieldInfo& f : cls->fields) {
            if (f.kind != FieldKind::Events) continue;
            void* at = f.address(c.get());
            if (!f.isArray) {
                visit(*static_cast<EventList*>(at));
                continue;
            }
            for (std::size_t i = 0; i < f.arraySize(at); ++i)
                visit(*static_cast<EventList*>(f.arrayElement(at, i)));
        }
    }
    for (const auto& child : o.Children()) ForEachEventList(*child, skip, visit);
}
}  // namespace

// Bindings of the objects that stay whose targets are about to go: a manager that removed
// itself, an object of the scene before. Each is noted with its target's path and class; the
// bindings of the dying trees themselves go with them.
void Engine::NoteBindingsIntoDeadTrees(const std::vector<GameObject*>& staying,
                                       const std::function<bool(const GameObject&)>& dying) {
    orphaned_.clear();
    for (GameObject* root : staying)
        ForEachEventList(*root, dying, [&](EventList& events) {
            for (Binding& b : events.bindings) {
                if (!b.target || !b.operation) continue;
                const bool onObject =
                    Registry::ObjectOperations().FindOperation(b.operation->name) == b.operation;
                auto* component = onObject ? nullptr : static_cast<Component*>(b.target);
                const GameObject& target =
                    onObject ? *static_cast<GameObject*>(b.target) : component->gameObject();
                if (!dying(target)) continue;
                orphaned_.push_back(
                    {&b, target.Path(), component ? Registry::ClassOf(*component) : nullptr});
            }
        });
}

// References are paths: a binding whose target went is bound again to what now stands at that
// path (the manager that stayed), or emptied, so a tap never calls into freed memory.
void Engine::RebindOrphanedBindings() {
    for (const Orphaned& o : orphaned_) {
        o.binding->target = nullptr;
        GameObject* now = FindObject(o.path);
        if (!now || now->IsDestroyed()) continue;
        if (!o.cls) {
            o.binding->target = now;
            continue;
        }
        for (const auto& c : now->Components())
            if (Registry::ClassOf(*c) == o.cls) {
                o.binding->target = c.get();
                break;
            }
    }
    orphaned_.clear();
}

// --- routines and tweens ----------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) {
    std::uint64_t id = nextRoutineId_++;
    routines_.push_back({id, &owner, std::move(routine)});
    // A routine runs up to its first wait at once, as it would in the frame that started it.
    RunningRoutine& r = routines_.back();
    r.routine.Resume();
    if (r.routine.Done()) routines_.pop_back();
    return RoutineHandle{id};
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    std::erase_if(routines_, [&](const RunningRoutine& r) { return r.id == handle.id; });
}

void Engine::StepRoutines() {
    // Routines started during this step wait for the next frame; stopping one removes it.
    std::vector<std::uint64_t> due;
    for (auto& r : routines_) {
        auto& p = r.routine.Promise();
        bool ready = p.waitsOnOperation ? p.operation.isDone() : time_ + 1e-9 >= p.wakeTime;
        if (ready && r.owner->owner->ActiveInHierarchy()) due.push_back(r.id);
    }
    auto find = [this](std::uint64_t id) {
        return std::find_if(routines_.begin(), routines_.end(),
                            [id](const RunningRoutine& r) { return r.id == id; });
    };
    for (std::uint64_t id : due) {
        auto it = find(id);
        if (it == routines_.end()) continue;  // stopped by an earlier routine this frame
        it->routine.Resume();
        // Resume may have started or stopped others; look it up again.
        it = find(id);
        if (it != routines_.end() && it->routine.Done()) routines_.erase(it);
    }
}

void Engine::TweenAlpha(CanvasGroup& group, float to, float seconds,
                        std::function<void()> onComplete) {
    std::erase_if(tweens_, [&group](const RunningTween& t) { return t.group == &group; });
    tweens_.push_back(
        {&group, group.alpha, to, time_, std::max(0.0f, seconds), std::move(onComplete)});
}

void Engine::StepTweens() {
    std::vector<std::function<void()>> finished;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        double t = it->seconds <= 0.0 ? 1.0 : (time_ - it->start) / it->seconds;
        if (t + 1e-9 >= 1.0) {
            it->group->alpha = it->to;
            if (it->onComplete) finished.push_back(std::move(it->onComplete));
            it = tweens_.erase(it);
        } else {
            it->group->alpha = it->from + (it->to - it->from) * static_cast<float>(t);
            ++it;
        }
    }
    // Callbacks last: one may start the next tween or load a scene.
    for (auto& f : finished) f();
}

// --- services ---------------------------------------------------------------------------

AdNetwork& Engine::Ads() {
    if (services_.ads) return *services_.ads;
    if (!ownAds_) ownAds_ = std::make_unique<HouseAdNetwork>(HouseAdNetwork::Fill::None);
    return *ownAds_;
}

ReviewService& Engine::Review() {
    if (services_.review) return *services_.review;
    if (!ownReview_) ownReview_ = std::make_unique<SimulatedReviewService>();
    return *ownReview_;
}

UrlOpener& Engine::Urls() {
    if (services_.urls) return *services_.urls;
    if (!ownUrls_) ownUrls_ = std::make_unique<LoggedUrlOpener>();
    return *ownUrls_;
}

void Engine::Log(LogLevel level, std::string_view text) const {
    if (services_.log) services_.log(level, text);
}

int Engine::RandomRange(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(random_);
}
