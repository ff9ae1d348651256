/*
 * Runs a fixture scene in-process and turns what one panel does into an ordered list of strings.
 * Sounds, log lines and the cleared action arrive through callbacks and reach Event, which first
 * has NoteChanges compare a fresh snapshot with the last one, so state changes stand before the
 * event that followed them. Watch sets the baselines and must be called before anything is traced;
 * Trace collects what changed after the last event. Start builds the engine on a preference store
 * that outlives it, which lets Restart play a second run on the same saves.
 */
#include "support/PuzzleRoom.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

// Passes one-shot sounds to the room and ignores looping playback: Play and Stop do nothing, and
// IsPlaying answers false.
class PuzzleRoom::TraceAudio : public AudioBackend {
  public:
    explicit TraceAudio(PuzzleRoom& room) : room_(room) {}
    void PlayOneShot(AudioSource& source, const std::string& cue) override {
        std::string who = source.gameObject().Path();
        // Recorded with the full path before any renaming, and whether or not a panel is watched.
        room_.sounds_.push_back(who + ":" + cue);
        if (room_.watched_ && &source.gameObject() == &room_.watched_->gameObject())
            who = "panel";
        else if (CameraManager::instance &&
                 &source.gameObject() == &CameraManager::instance->gameObject())
            who = "camera";
        room_.Event(who + ":" + cue);
    }
    void Play(AudioSource&) override {}
    void Stop(AudioSource&) override {}
    bool IsPlaying(const AudioSource&) const override { return false; }

  private:
    PuzzleRoom& room_;
};

std::string PuzzleRoom::FixturePath() {
    return std::string(HEARTHSIDE_TESTS_DIR) + "/Scripts/Gimmick/Lodge/LodgePuzzles.json";
}

std::string PuzzleRoom::ItemUseFixturePath() {
    return std::string(HEARTHSIDE_TESTS_DIR) + "/Scripts/Gimmick/Lodge/LodgeItemUse.json";
}

PuzzleRoom::PuzzleRoom(std::string fixture)
    : fixture_(std::move(fixture)),
      assets_(HEARTHSIDE_ASSETS_DIR),
      audio_(std::make_unique<TraceAudio>(*this)) {
    std::string error;
    if (!assets_.Load(error)) throw std::runtime_error(error);
    probe_.name = "Probe";
    probe_.invoke = [this](void*, const BindingArg&) { Event("ClearedAction"); };
    Start();
}

PuzzleRoom::~PuzzleRoom() = default;

void PuzzleRoom::Start() {
    // Cleared before the engine is built, so that the log callback and Event drop whatever happens
    // while the scene loads.
    watched_ = nullptr;
    sounds_.clear();
    Engine::Services services;
    services.prefs = &prefs_;
    services.assets = &assets_;
    services.audio = audio_.get();
    services.log = [this](LogLevel level, std::string_view text) {
        if (!watched_) return;
        // An Info line opening with "{" is taken as a written record. Its text is not parsed: the
        // changes come from comparing SaveManager's data with lastRecord_, and the return keeps
        // the raw line out of the trace.
        if (level == LogLevel::Info && text.starts_with("{")) {
            // A save: name what it changed.
            const SaveData& now = SaveManager::instance->saveData;
            // Adds one event for each position that differs. If hintflags[31] goes from false to
            // true the event is "hint 31", and the way back gives "hint 31 cleared"; arrays with
            // an enum use its names instead of numbers.
            auto changed = [&](const auto& before, const auto& after, const EnumInfo* names,
                               const char* what) {
                for (std::size_t i = 0; i < after.size(); ++i)
                    if (before[i] != after[i])
                        Event(std::string(what) + " " +
                              (names ? names->NameOf(static_cast<int>(i)) : std::to_string(i)) +
                              (after[i] ? "" : " cleared"));
            };
            // Event would do this too, but a save that changed no flag adds no event, and the
            // state changes before it would then only show up later.
            NoteChanges();
            changed(lastRecord_.getItemFlag, now.getItemFlag, &DescribeEnum(Item::Type{}), "item");
            changed(lastRecord_.useItemFlag, now.useItemFlag, &DescribeEnum(Item::Type{}), "used");
            changed(lastRecord_.openflags, now.openflags, &DescribeEnum(SaveManager::Flag{}),
                    "flag");
            changed(lastRecord_.hintflags, now.hintflags, nullptr, "hint");
            lastRecord_ = now;
            return;
        }
        Event(std::string(level == LogLevel::Error ? "error " : "log ") + std::string(text));
    };
    engine_ = std::make_unique<Engine>(services);
    std::string error;
    if (!engine_->LoadScene(fixture_, error)) throw std::runtime_error(error);
    engine_->RunFrame(0.0);
}

void PuzzleRoom::Restart() {
    // The old engine has to go first: assigning the new one in Start would build it while the old
    // one still existed. Start also drops the watched panel, so a test must call Watch again.
    engine_.reset();
    Start();
}

Behaviour& PuzzleRoom::BehaviourOf(const std::string& className, int index) {
    const ClassInfo* cls = Registry::Find(className);
    if (!cls) throw std::invalid_argument("no class " + className);
    for (Behaviour* b : engine_->Behaviours())
        if (cls->isInstance(b) && Registry::ClassOf(*b) == cls && index-- == 0) return *b;
    throw std::invalid_argument("no behaviour " + className + " in the fixture");
}

PuzzlePanel& PuzzleRoom::Panel(const std::string& className) {
    auto* panel = dynamic_cast<PuzzlePanel*>(&BehaviourOf(className));
    if (!panel) throw std::invalid_argument(className + " is not a puzzle panel");
    return *panel;
}

GameObject& PuzzleRoom::Object(const std::string& path) {
    GameObject* o = engine_->FindObject(path);
    if (!o) throw std::invalid_argument("no object " + path);
    return *o;
}

void PuzzleRoom::Watch(PuzzlePanel& panel) {
    // Set before Snapshot, which reads the watched panel.
    watched_ = &panel;
    trace_.clear();
    last_ = Snapshot();
    lastDepth_ = CameraManager::instance->zoomcount;
    lastRecord_ = SaveManager::instance->saveData;
    // Once per panel, however often the trace starts again.
    auto& bindings = panel.ClearedAction.bindings;
    // The binding is recognised by the address of probe_; a second one would report each clearing
    // twice.
    if (std::none_of(bindings.begin(), bindings.end(),
                     [this](const Binding& b) { return b.operation == &probe_; }))
        bindings.push_back(Binding{&panel, &probe_, {}});
}

std::vector<std::string> PuzzleRoom::Trace() {
    // This also moves the baseline, so a second call does not repeat the same changes.
    NoteChanges();
    return trace_;
}

void PuzzleRoom::Event(const std::string& text) {
    if (!watched_) return;
    // NoteChanges appends to trace_ directly; going through Event would recurse.
    NoteChanges();
    trace_.push_back(text);
}

namespace {
// The prize and the extra objects of a panel, by field name.
std::vector<std::pair<std::string, GameObject*>> PanelObjects(PuzzlePanel& panel) {
    std::vector<std::pair<std::string, GameObject*>> out;
    // The prize goes first and is skipped by name in the loop, so it is not listed twice. Null
    // fields and arrays are left out.
    if (panel.item) out.push_back({"item", panel.item});
    for (const FieldInfo& f : Registry::ClassOf(panel)->fields)
        if (f.kind == FieldKind::Object && !f.isArray && f.name != "item")
            if (auto* o = *static_cast<GameObject**>(f.address(&panel))) out.push_back({f.name, o});
    return out;
}
}  // namespace

std::string PuzzleRoom::Look(PuzzlePanel& panel) {
    auto flag = [](bool has, bool on) { return has ? (on ? "1" : "0") : "-"; };
    const auto* own = panel.gameObject().GetComponent<BoxCollider>();
    // The arguments are evaluated before flag chooses "-", so each pointer is tested before its
    // enabled state is read.
    std::string out = std::string("own ") + flag(own, own && own->enabled);
    for (const auto& [name, o] : PanelObjects(panel)) {
        const auto* collider = o->GetComponent<BoxCollider>();
        const auto* renderer = o->GetComponent<Renderer>();
        out += "; " + name + " " + flag(true, o->ActiveSelf()) + " " +
               flag(collider, collider && collider->enabled) + " " +
               flag(renderer, renderer && renderer->enabled);
    }
    const GameObject* open = panel.gameObject().FindChild("Open");
    return out + "; open " + flag(open, open && open->ActiveSelf());
}

std::vector<PuzzleRoom::Watched> PuzzleRoom::Snapshot() const {
    std::vector<Watched> out;
    auto add = [&out](const std::string& name, GameObject* o) {
        if (!o) return;
        const auto* collider = o->GetComponent<BoxCollider>();
        const auto* renderer = o->GetComponent<Renderer>();
        // A missing collider or renderer is stored as off, so it reports no change.
        out.push_back({name, o, o->ActiveSelf(), collider && collider->enabled,
                       renderer && renderer->enabled});
    };
    add("own", &watched_->gameObject());
    for (const auto& [name, o] : PanelObjects(*watched_)) add(name, o);
    return out;
}

void PuzzleRoom::NoteChanges() {
    if (!watched_) return;
    std::vector<Watched> now = Snapshot();
    // Entries are paired by position, which relies on the panel's object fields staying the same
    // while it is watched. Only the two end states count: an object hidden and shown again between
    // two events leaves no line.
    for (std::size_t i = 0; i < now.size() && i < last_.size(); ++i) {
        const Watched &a = last_[i], &b = now[i];
        if (a.active != b.active) trace_.push_back(b.name + (b.active ? " shown" : " hidden"));
        if (a.collider != b.collider)
            trace_.push_back(b.name + (b.collider ? " collider on" : " collider off"));
        if (a.renderer != b.renderer)
            trace_.push_back(b.name + (b.renderer ? " renderer on" : " renderer off"));
    }
    // The new snapshot becomes the baseline, so each change is reported once.
    last_ = std::move(now);
    const int depth = CameraManager::instance->zoomcount;
    if (depth != lastDepth_) trace_.push_back("depth " + std::to_string(depth));
    lastDepth_ = depth;
}
