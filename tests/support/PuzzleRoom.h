#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Save/SaveData.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/EventList.h"
#include "platform/Registry.h"

class PuzzlePanel;

// The lodge puzzles fixture (tests/Scripts/Gimmick/Lodge/LodgePuzzles.json) running inside the
// test process, with one panel watched: from Watch on, everything that panel's doing can be
// seen from outside goes into one trace, in order. Events are the sounds played ("panel:click",
// "camera:click"), the debug log ("log クリア"), the panel's ClearedAction ("ClearedAction") and
// what each save changed ("hint 31", "flag DoorBathLodgeGimmick", "item Knife"); before each
// event come the changes of state seen since the one before it: the panel's own collider, the
// camera's depth and the prize and extra objects ("own collider off", "depth 0", "item shown",
// "water hidden", "tongCollision collider on").
class PuzzleRoom {
  public:
    static std::string FixturePath();
    // The fixture of the item-use places and the props (LodgeItemUse.json).
    static std::string ItemUseFixturePath();

    explicit PuzzleRoom(std::string fixture = FixturePath());
    ~PuzzleRoom();

    // The one behaviour of that registered class in the scene.
    PuzzlePanel& Panel(const std::string& className);
    Behaviour& BehaviourOf(const std::string& className, int index = 0);
    GameObject& Object(const std::string& path);

    // Starts the trace on this panel (the events before are dropped); again on the same panel,
    // starts it afresh.
    void Watch(PuzzlePanel& panel);
    // The trace so far, with the changes after the last event at its end.
    std::vector<std::string> Trace();

    // The panel's look in one line: its own collider, then its prize and each extra object by
    // field name, as active, collider and renderer (1, 0, or - where there is none), then
    // whether its "Open" marker (what the fixture's ClearedAction shows) is shown:
    //   "own 1; item 1 0 1; water 0 - 1; open 0"
    std::string Look(PuzzlePanel& panel);

    // Ends the app and starts it again on the same preference store.
    void Restart();
    // Every sound played since the scene last started, watched or not ("PATH:cue").
    const std::vector<std::string>& SoundsSinceStart() const { return sounds_; }
    void Frame() { engine_->RunFrame(1.0 / 60.0); }
    Engine& engine() { return *engine_; }
    MemoryPreferenceStore& prefs() { return prefs_; }

  private:
    class TraceAudio;
    struct Watched {
        std::string name;
        GameObject* object;
        bool active, collider, renderer;
    };

    void Start();
    void Event(const std::string& text);
    void NoteChanges();
    std::vector<Watched> Snapshot() const;

    std::string fixture_;
    MemoryPreferenceStore prefs_;
    AssetDatabase assets_;
    std::unique_ptr<TraceAudio> audio_;
    std::unique_ptr<Engine> engine_;

    PuzzlePanel* watched_ = nullptr;
    std::vector<std::string> trace_;
    std::vector<std::string> sounds_;
    std::vector<Watched> last_;
    int lastDepth_ = 0;
    SaveData lastRecord_;
    OperationInfo probe_;
};
