/*
 * Offers the game's scripts the language state and stores the player's choice, passing the work on
 * to Language.
 */
#include "platform/Languages.h"

#include <iostream>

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
    // The preference is written only once the switch has succeeded, so a failed or overtaken one
    // keeps the earlier choice for the next start.
    Language::Switch(code, [code](const Language::Switched& result) {
        if (result.ok)
            PlayerPrefs::SetString(kLanguagePreference, code);
        else if (result.warning)
            std::cerr << "warning: " << result.why << '\n';
        else
            Debug::LogError(result.why);
    });
}

}  // namespace Languages
