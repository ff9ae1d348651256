#include "Scripts/Save/SaveManager.h"

#include <string>

#include "Scripts/Ids/IdNames.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/ScriptLanguage.h"

namespace {

// Nothing passes an index outside the record; should a bug do so, the record stays untouched
// and the log says where.
template <std::size_t N>
bool InRecord(const std::array<bool, N>&, long long index, const char* what) {
    if (index >= 0 && index < static_cast<long long>(N)) return true;
    Debug::LogError(std::string("SaveManager: ") + what + " " + std::to_string(index) +
                    " is outside the record");
    return false;
}

template <std::size_t N>
bool* Entry(std::array<bool, N>& values, long long index, const char* what) {
    return InRecord(values, index, what) ? &values[static_cast<std::size_t>(index)] : nullptr;
}

template <std::size_t N>
bool Read(const std::array<bool, N>& values, long long index, const char* what) {
    return InRecord(values, index, what) && values[static_cast<std::size_t>(index)];
}

// Unusable stored text is copied under a key of its own before a fresh record can replace it.
std::string KeepAside(const std::string& text) {
    for (int n = 1;; ++n) {
        std::string key = std::string(SaveManager::SAVE_KEY) + ".bad-" + std::to_string(n);
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetString(key, text);
            return key;
        }
    }
}

}  // namespace

SaveManager::~SaveManager() {
    if (instance == this) instance = nullptr;
}

void SaveManager::Awake() {
    instance = this;
    Load();
}

void SaveManager::SetFlag(Item::Type flag, bool value) {
    Store(Entry(saveData.getItemFlag, static_cast<long long>(flag), "item"), value);
}

bool SaveManager::GetItemFlag(Item::Type flag) const {
    return Read(saveData.getItemFlag, static_cast<long long>(flag), "item");
}

void SaveManager::SetUsedFlag(Item::Type flag, bool value) {
    Store(Entry(saveData.useItemFlag, static_cast<long long>(flag), "item"), value);
}

bool SaveManager::GetUseItemFlag(Item::Type flag) const {
    return Read(saveData.useItemFlag, static_cast<long long>(flag), "item");
}

void SaveManager::SetGimmickFlag(Flag flag, bool value) {
    Store(Entry(saveData.openflags, static_cast<long long>(flag), "gimmick flag"), value);
}

bool SaveManager::GetGimmickFlag(Flag flag) const {
    return Read(saveData.openflags, static_cast<long long>(flag), "gimmick flag");
}

void SaveManager::SetHintFlag(int flag, bool value) {
    Store(Entry(saveData.hintflags, flag, "hint"), value);
}

bool SaveManager::GetHintFlag(int flag) const {
    return Read(saveData.hintflags, flag, "hint");
}

void SaveManager::Store(bool* entry, bool value) {
    if (!entry) return;
    *entry = value;
    Save();
}

void SaveManager::Save() {
    saveData.flags[1] = true;
    std::string text = saveData.ToJson();
    Debug::Log(text);
    PlayerPrefs::SetString(SAVE_KEY, text);
}

void SaveManager::Load() {
    saveData = SaveData{};
    bool showHowTo = true;
    if (PlayerPrefs::HasKey(SAVE_KEY)) {
        std::string text = PlayerPrefs::GetString(SAVE_KEY);
        std::string reason;
        if (auto stored = SaveData::FromJson(text, &reason)) {
            Debug::Log(text);
            saveData = *stored;
            showHowTo = false;
        } else {
            // The text is kept aside and the key removed, so this start and every later one
            // is a first run until something is saved, and the error is reported once.
            std::string aside = KeepAside(text);
            PlayerPrefs::DeleteKey(SAVE_KEY);
            Debug::LogError(std::string("the stored progress under ") + SAVE_KEY +
                            " is unusable (" + reason + "); kept as " + aside +
                            ", starting a new game");
        }
    }
    if (HowToCanvas) HowToCanvas->SetActive(showHowTo);
}

void SaveManager::Describe(ClassBuilder<SaveManager>& c) {
    c.Field("HowToCanvas", &SaveManager::HowToCanvas);
    // Every caller of a setter passes true, so a binding names only the entry.
    c.Operation("SetFlag", &SaveManager::SetFlag, true);
    c.Operation("GetItemFlag", &SaveManager::GetItemFlag);
    c.Operation("SetUsedFlag", &SaveManager::SetUsedFlag, true);
    c.Operation("GetUseItemFlag", &SaveManager::GetUseItemFlag);
    c.Operation("SetGimmickFlag", &SaveManager::SetGimmickFlag, true);
    c.Operation("GetGimmickFlag", &SaveManager::GetGimmickFlag);
    c.Operation("SetHintFlag", &SaveManager::SetHintFlag, true);
    c.Operation("GetHintFlag", &SaveManager::GetHintFlag);
    c.Operation("Save", &SaveManager::Save);
    c.Operation("Load", &SaveManager::Load);
}
REGISTER_CLASS(SaveManager)

// `print save` in scripts: the progress record exactly as stored, or none.
namespace {
[[maybe_unused]] const bool scriptRegistered = ScriptLanguage::AddPrintView(
    {"save", "= none, or = followed by the text stored under \"SAVE_DATA\", exactly",
     [](ScriptContext&) -> std::optional<std::string> {
         if (!PlayerPrefs::HasKey(SaveManager::SAVE_KEY)) return "none";
         return PlayerPrefs::GetString(SaveManager::SAVE_KEY);
     }});
}  // namespace

const EnumInfo& DescribeEnum(SaveManager::Flag) {
    static const EnumInfo info = GameIds::NamesByValue("SaveManager.Flag", GameIds::kGimmickFlags);
    return info;
}
