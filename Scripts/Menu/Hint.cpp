/*
 * Walks an ordered list of hint messages and picks the one for the first step not yet cleared.
 * Checkpoint marks a step in Clearhint and stores it through SaveManager; Hintshow reads Clearhint
 * and switches the message objects, so a new checkpoint changes the screen only once Hintshow
 * runs.
 */
#include "Scripts/Menu/Hint.h"

#include <algorithm>
#include <string>

#include "Scripts/Ids/IdNames.h"
#include "Scripts/Save/SaveManager.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ScriptLanguage.h"

// The parameter only selects this overload by its type; the table is built at the first call and
// reused after that.
const EnumInfo& DescribeEnum(Hint::HintFlag) {
    static const EnumInfo info = GameIds::NamesByValue("Hint.HintFlag", GameIds::kHintFlags);
    return info;
}

Hint* Hint::instance = nullptr;

void Hint::Describe(ClassBuilder<Hint>& c) {
    c.Field("hints", &Hint::hints).Required();
    c.Operation("Checkpoint", &Hint::Checkpoint);
    c.Operation("Hintshow", &Hint::Hintshow);
}
REGISTER_CLASS(Hint)

// `print hint` in scripts: the hint message on show.
namespace {
std::optional<std::string> DescribeHint(ScriptContext&) {
    const Hint* tracker = Hint::instance;
    if (!tracker) return std::nullopt;
    // Asks the objects themselves instead of reading m, so a message hidden since the last
    // Hintshow is not reported.
    for (std::size_t k = 0; k < tracker->hints.size(); ++k)
        if (tracker->hints[k] && tracker->hints[k]->ActiveInHierarchy())
            return "hint " + std::to_string(k);
    return std::nullopt;
}

// The bool exists only so that its initialiser registers the view during static initialisation.
[[maybe_unused]] const bool scriptRegistered = ScriptLanguage::AddPrintView(
    {"hint", "= hint K, the index of the hint message shown, or = hint none", DescribeHint});
}  // namespace

Hint::~Hint() {
    // A newer tracker may have taken over the pointer in its Awake, and then it must stay set.
    if (instance == this) instance = nullptr;
}

void Hint::Awake() {
    instance = this;
}

void Hint::Checkpoint(int hintnumber) {
    // The record holds 50 hint flags; anything else would write outside it.
    if (hintnumber < 0 || hintnumber >= static_cast<int>(HintFlag::Max)) {
        Debug::LogError("Hint.Checkpoint: no checkpoint " + std::to_string(hintnumber));
        return;
    }
    Clearhint[static_cast<std::size_t>(hintnumber)] = true;
    SaveManager::instance->SetHintFlag(hintnumber, true);
}

void Hint::Hintshow() {
    // The shorter length bounds the walk, so neither container is read past its end. With 10
    // messages and steps 0 to 2 cleared, k stops at 3 and message 3 is shown; with all 10 cleared,
    // m becomes 10, one past the last message.
    const std::size_t end = std::min(hints.size(), Clearhint.size());
    std::size_t k = 0;
    for (; k < end && Clearhint[k]; ++k)
        if (GameObject* message = hints[k]) message->SetActive(false);
    m = static_cast<int>(k);
    // Stopped at the first step not cleared; a list that ran out shows nothing.
    if (k < end)
        if (GameObject* message = hints[k]) message->SetActive(true);
}
