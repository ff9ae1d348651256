#include "platform/Languages.h"

#include "engine/lang/Language.h"
#include "engine/lang/LanguageChoice.h"
#include "platform/Debug.h"
#include "platform/PlayerPrefs.h"

namespace Languages {

std::string Current() {
    return Language::Code();
}

std::vector<std::string> Available() {
    return Language::Shipped(Language::AssetsFolder());
}

std::string OwnName(const std::string& code) {
    if (code == "en") return "English";
    if (code == "ja") return "日本語";
    return code;
}

void Choose(const std::string& code) {
    std::string error;
    if (!Language::Use(code, Language::AssetsFolder(), error)) {
        Debug::LogError(error);
        return;
    }
    PlayerPrefs::SetString(kLanguagePreference, code);
}

}  // namespace Languages
