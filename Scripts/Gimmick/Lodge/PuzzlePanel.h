#pragma once

// The common puzzle contract: what every puzzle panel of the lodge holds and does, whatever
// its input. A panel is a behaviour on the object that stands for the puzzle in the room; the
// box collider of that object is the panel's own click collider, and solving switches it off
// for good. The panel's PuzzleRules say, as data, which steps its solving runs and in which
// order, how it reads whether it is solved, and how it restores its look at scene start.
//
// A family of panels (sequence buttons, symbol dials, combination locks, item use) derives
// from this class, adds its own input and runs Solve() when the input is complete. Each panel
// class derives from its family, keeps its own registered name and registers its own fields
// with InheritedField, in its own order; its rules are a table in its .cpp.

#include <span>
#include <string>
#include <string_view>

#include "Scripts/Gimmick/Lodge/PuzzleSteps.h"
#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/EventList.h"
#include "platform/Registry.h"

class AudioSource;
class GameObject;
class Hint;

class PuzzlePanel : public Behaviour {
  public:
    GameObject* item = nullptr;  // the prize object the solution makes available
    SoundCue pushButton;         // once for each press of the panel's own buttons
    SoundCue openBox;            // once on solving
    EventList ClearedAction;     // what the solution does in the scene
    Hint* hint = nullptr;        // the tracker, in the panels that record a checkpoint
    AudioSource* audioSource = nullptr;

    // Restore: the unsolved look, then the solved look if the progress record says so. It
    // plays nothing, moves no camera and writes nothing.
    void Start() override;
    // The looks Start sets; a family whose solved look depends on more than one fact says so.
    virtual void RestoreLook();

    // Whether the progress record counts this panel as solved.
    bool IsSolved() const;

  protected:
    // clearedLine: what the family writes to the debug log on solving (LogCleared).
    PuzzlePanel(const PuzzleRules& rules, std::string_view clearedLine)
        : rules_(rules), clearedLine_(clearedLine) {}

    // The solve steps of the rules, in their order.
    void Solve() { RunSteps(rules_.solve); }
    void RunSteps(std::span<const PuzzleStep> steps);
    void PlayPress();
    void PlaySuccess();

    // The objects behind Extra0 to Extra3, for the panels that have them.
    virtual GameObject* Extra(int which) const {
        (void)which;
        return nullptr;
    }
    // CloseInput: the family's mark that the panel was solved in this scene.
    virtual void CloseInput() {}

  private:
    GameObject* ObjectOf(PuzzleObject object) const;
    void Run(const PuzzleStep& step);

    const PuzzleRules& rules_;
    std::string_view clearedLine_;
};

// A field or operation a class inherits from its family, registered under the class itself.
template <class T, class Base, class M>
auto InheritedField(ClassBuilder<T>& c, const std::string& name, M Base::*member) {
    static_assert(std::is_base_of_v<Base, T>);
    return c.Field(name, static_cast<M T::*>(member));
}
template <class T, class Base, class... A>
void InheritedOperation(ClassBuilder<T>& c, const std::string& name, void (Base::*op)(A...)) {
    static_assert(std::is_base_of_v<Base, T>);
    c.Operation(name, static_cast<void (T::*)(A...)>(op));
}
