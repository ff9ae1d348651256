#pragma once

// The vocabulary every puzzle panel of the lodge is written in. A panel's solving and its
// restore at scene start are lists of these steps, run in list order, so two panels that differ
// only in what they open and in which order differ only in their tables. The steps are the
// common puzzle contract's: the panel's own event list, the camera, the log, the sounds, the
// save, and showing, hiding or unlocking the panel's own object, its prize or one of its extra
// objects (the bath's water, the guitar's strings, the tent's door).

#include <cstdint>
#include <span>

#include "Scripts/Menu/Hint.h"
#include "Scripts/Save/SaveManager.h"

// The objects a step can act on.
enum class PuzzleObject : std::uint8_t {
    Own,     // the panel's own object, whose box collider opens the puzzle
    Prize,   // `item`
    Extra0,  // the first object a panel controls beside its prize
    Extra1,  // the second
    Extra2,
    Extra3,
};

struct PuzzleStep {
    enum class Act : std::uint8_t {
        InvokeCleared,  // the panel's ClearedAction
        CameraBack,     // CameraManager.OnBack
        LogCleared,     // the family's solved line in the debug log
        CloseInput,     // the family's own "solved in this scene" mark
        PlaySuccess,    // openBox, once
        Checkpoint,     // Hint.Checkpoint(value) on the panel's hint
        GimmickFlag,    // SaveManager.SetGimmickFlag(value, true)
        UseItem,        // ItemBox.UseSelectItem: the selected item leaves the box
        UsedFlag,       // SaveManager.SetUsedFlag(value, true)
        Show,
        Hide,
        ColliderOn,
        ColliderOff,
        RendererOn,
        RendererOff,
    };
    Act act;
    PuzzleObject object = PuzzleObject::Own;
    std::int32_t value = 0;
};

// Where a panel reads whether it is solved when the scene starts.
struct SolvedState {
    enum class Source : std::uint8_t {
        GimmickFlag,    // a gimmick flag the panel sets itself
        PrizeObtained,  // the obtained flag of its prize item, set by the prize's pickup
        ItemUsed,       // the used flag of the item spent on it
        Never,          // it keeps no solved state
    };
    Source source;
    std::int32_t value;  // the flag or the item
};

// Everything that tells one panel's contract from another's.
struct PuzzleRules {
    std::span<const PuzzleStep> solve;
    std::span<const PuzzleStep> restoreAlways;  // the unsolved look, at every start
    SolvedState solvedBy;
    std::span<const PuzzleStep> restoreIfSolved;  // then, when solved, the solved look
};

// The steps, spelled as the tables write them.
namespace PuzzleSteps {
using Act = PuzzleStep::Act;
inline constexpr PuzzleObject Own = PuzzleObject::Own;
inline constexpr PuzzleObject Prize = PuzzleObject::Prize;
inline constexpr PuzzleObject Extra0 = PuzzleObject::Extra0;
inline constexpr PuzzleObject Extra1 = PuzzleObject::Extra1;
inline constexpr PuzzleObject Extra2 = PuzzleObject::Extra2;
inline constexpr PuzzleObject Extra3 = PuzzleObject::Extra3;

inline constexpr PuzzleStep Cleared{Act::InvokeCleared};
inline constexpr PuzzleStep Back{Act::CameraBack};
inline constexpr PuzzleStep LogCleared{Act::LogCleared};
inline constexpr PuzzleStep CloseInput{Act::CloseInput};
inline constexpr PuzzleStep PlaySuccess{Act::PlaySuccess};
inline constexpr PuzzleStep UseItem{Act::UseItem};
constexpr PuzzleStep Show(PuzzleObject o) {
    return {Act::Show, o};
}
constexpr PuzzleStep Hide(PuzzleObject o) {
    return {Act::Hide, o};
}
constexpr PuzzleStep ColliderOn(PuzzleObject o) {
    return {Act::ColliderOn, o};
}
constexpr PuzzleStep ColliderOff(PuzzleObject o) {
    return {Act::ColliderOff, o};
}
constexpr PuzzleStep RendererOn(PuzzleObject o) {
    return {Act::RendererOn, o};
}
constexpr PuzzleStep RendererOff(PuzzleObject o) {
    return {Act::RendererOff, o};
}
constexpr PuzzleStep Checkpoint(Hint::HintFlag hint) {
    return {Act::Checkpoint, PuzzleObject::Own, static_cast<std::int32_t>(hint)};
}
constexpr PuzzleStep Flag(SaveManager::Flag flag) {
    return {Act::GimmickFlag, PuzzleObject::Own, static_cast<std::int32_t>(flag)};
}

constexpr PuzzleStep Used(Item::Type item) {
    return {Act::UsedFlag, PuzzleObject::Own, static_cast<std::int32_t>(item)};
}

constexpr SolvedState SolvedByFlag(SaveManager::Flag flag) {
    return {SolvedState::Source::GimmickFlag, static_cast<std::int32_t>(flag)};
}
constexpr SolvedState SolvedByPrize(Item::Type prize) {
    return {SolvedState::Source::PrizeObtained, static_cast<std::int32_t>(prize)};
}
constexpr SolvedState SolvedByUse(Item::Type item) {
    return {SolvedState::Source::ItemUsed, static_cast<std::int32_t>(item)};
}
inline constexpr SolvedState NeverSolved{SolvedState::Source::Never, 0};
}  // namespace PuzzleSteps
