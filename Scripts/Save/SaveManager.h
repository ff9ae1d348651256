#pragma once

#include <cstdint>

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
    // Gimmick flags of puzzle panels. 0 to 27 are reserved slots this game never sets; they keep
    // the stored array's indexing, so the values are part of the stored format.
    enum class Flag : std::int32_t {
        DoorBedLodgeGImmick = 28,
        DoorCampGimmick = 29,
        DoorBathLodgeGimmick = 30,
        LodgeDoorGimmick = 31,
        DoorLodgeGimmick = 32,
        KitchenBoardGimmick = 33,
        RefriLodgeGimmick = 34,
        HutDoorGimmick = 35,
        ControllerGimmick = 36,
        FirePlaceGimmick = 37,
        Max = 38,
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

static_assert(static_cast<std::size_t>(SaveManager::Flag::Max) == SaveData::kGimmicks);

// Member names for scene fields and script arguments; the reserved slots are "Reserved0" to
// "Reserved27", and Max is not among them.
const EnumInfo& DescribeEnum(SaveManager::Flag);
