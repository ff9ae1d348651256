#pragma once

#include <cstdint>

#include "Scripts/Ids/GimmickFlags.h"
#include "Scripts/Items/Item.h"
#include "Scripts/Save/SaveData.h"
#include "platform/Behaviour.h"

class GameObject;
struct EnumInfo;
template <class T>
class ClassBuilder;

// Holds the live progress record of the main scene and writes all of it to the preference
// store on every change. It knows nothing of what the facts mean.
class SaveManager : public Behaviour {
  public:
    // Gimmick flags of puzzle panels, made from the gimmick flag list; 0 to 27 are reserved
    // slots that keep the stored array's indexing.
    enum class Flag : std::int32_t {
        HEARTHSIDE_GIMMICK_FLAGS(HEARTHSIDE_ID_ENUMERATOR)  // the list, in value order
        Max = static_cast<std::int32_t>(GameIds::kGimmickFlagCount),
    };

    static const char* ClassName() { return "SaveManager"; }
    static void Describe(ClassBuilder<SaveManager>& c);

    static constexpr const char* SAVE_KEY = "SAVE_DATA";
    // The live store of the main scene, set in Awake; null once that scene is gone.
    static inline SaveManager* instance = nullptr;

    GameObject* HowToCanvas = nullptr;
    SaveData saveData;

    ~SaveManager() override;

    void Awake() override;

    void SetFlag(Item::Type flag, bool value);
    bool GetItemFlag(Item::Type flag) const;
    void SetUsedFlag(Item::Type flag, bool value);
    bool GetUseItemFlag(Item::Type flag) const;
    void SetGimmickFlag(Flag flag, bool value);
    bool GetGimmickFlag(Flag flag) const;
    // flag is a Hint::HintFlag value.
    void SetHintFlag(int flag, bool value);
    bool GetHintFlag(int flag) const;

    void Save();
    void Load();

  private:
    // Sets an entry Entry() found in the record, then saves; null (outside it) does nothing.
    void Store(bool* entry, bool value);
};

// Member names for scene fields and script arguments; the reserved slots are "Reserved0" to
// "Reserved27", and Max is not among them.
const EnumInfo& DescribeEnum(SaveManager::Flag);
