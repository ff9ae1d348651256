#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Scripts/Ids/HintFlags.h"
#include "platform/Behaviour.h"

class GameObject;
struct EnumInfo;
template <class T>
class ClassBuilder;

// The hint tracker: the hint shown is always that of the first checkpoint not yet reached.
class Hint : public Behaviour {
  public:
    // The hint checkpoints in the order of the hint track, made from the hint flag list. Callers
    // pass them as plain integers.
    enum class HintFlag : std::int32_t {
        HEARTHSIDE_HINT_FLAGS(HEARTHSIDE_ID_ENUMERATOR)  // the list, in value order
        Max = static_cast<std::int32_t>(GameIds::kHintFlagCount),
    };

    static const char* ClassName() { return "Hint"; }
    static void Describe(ClassBuilder<Hint>& c);

    // Set on creation; callers hold their own `hint` reference instead.
    static Hint* instance;

    // The message objects by hint number; they start hidden.
    std::vector<GameObject*> hints;
    // Four more entries than hint numbers; 50 to 53 are never set, so the walk of Hintshow
    // ends at 50 at the latest.
    std::array<bool, GameIds::kHintFlagCount + 4> Clearhint{};
    // After Hintshow, the number of the message shown.
    int m = 0;

    ~Hint() override;
    void Awake() override;

    // Marks the checkpoint cleared and stores it, every time it is called.
    void Checkpoint(int hintnumber);
    // Hides the messages of the cleared steps before the first step not cleared and shows that
    // step's message.
    void Hintshow();
};

// Member names for scene fields and script arguments; Max is not among them.
const EnumInfo& DescribeEnum(Hint::HintFlag);
