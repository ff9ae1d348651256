// The lodge's 50 hint messages as the player reads them: one for every step of the hint track,
// in its order, each a written line of its own (the scene writer marks a step nobody has
// written a hint for with "HINT NOT WRITTEN YET"), and every one hidden until asked for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Menu/Hint.h"
#include "Scripts/Menu/HintMessage.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "support/PuzzleRoom.h"

namespace {

TEST(LodgeHints, EveryStepHasItsOwnWrittenHintHiddenUntilAskedFor) {
    PuzzleRoom room(std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json");
    room.Frame();
    ASSERT_NE(Hint::instance, nullptr);
    const std::vector<GameObject*>& hints = Hint::instance->hints;
    ASSERT_EQ(hints.size(), static_cast<std::size_t>(Hint::HintFlag::Max));
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (std::size_t k = 0; k < hints.size(); ++k) {
        const std::string at = "hint " + std::to_string(k) + ": ";
        const GameObject* message = hints[k];
        const auto* tag = message->GetComponent<HintMessage>();
        const auto* label = message->GetComponent<Text>();
        if (!tag || static_cast<std::size_t>(tag->type) != k) faults.push_back(at + "tagged wrong");
        if (message->ActiveSelf()) faults.push_back(at + "shown before it is asked for");
        if (!label || label->text.empty()) {
            faults.push_back(at + "no text");
            continue;
        }
        if (label->text.find("NOT WRITTEN") != std::string::npos)
            faults.push_back(at + "not written yet");
        else if (!seen.insert(label->text).second)
            faults.push_back(at + "the same text as another step: " + label->text);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
