/*
 * Reduces locale names to bare language codes and picks the first wanted one that ships.
 * SystemLanguages gathers the environment's wishes as raw locale names; Choose reduces each name
 * itself, so its inputs need no preparation.
 */
#include "engine/lang/LanguageChoice.h"

#include <algorithm>
#include <cctype>

std::string LanguageChoice::CodeOf(const std::string& locale) {
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "en";
    std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::vector<std::string> LanguageChoice::SystemLanguages(
    const std::function<const char*(const char*)>& getenv) {
    std::vector<std::string> out;
    if (const char* list = getenv("LANGUAGE")) {
        std::string rest = list;
        for (std::size_t at = 0; at <= rest.size();) {
            std::size_t colon = rest.find(':', at);
            if (colon == std::string::npos) colon = rest.size();
            // Empty entries are skipped: "ja::en" gives "ja" and "en".
            if (colon > at) out.push_back(rest.substr(at, colon - at));
            at = colon + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        // A variable set to an empty string counts as unset, and the next one is tried.
        if (value && *value) {
            out.push_back(value);
            break;
        }
    }
    return out;
}

std::string LanguageChoice::Choose(const std::vector<std::string>& shipped,
                                   std::vector<std::string>& warnings) const {
    auto ships = [&](const std::string& code) {
        return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    };
    const struct {
        const std::string& value;
        const char* what;
    } named[] = {{asked, "the language asked for"}, {stored, "the stored language"}};
    // With "en" and "ja" shipped, asked "fr" and stored "ja_JP", this adds one warning for "fr"
    // and returns "ja".
    for (const auto& [value, what] : named) {
        if (value.empty()) continue;
        if (ships(CodeOf(value))) return CodeOf(value);
        warnings.push_back(std::string("language: ") + what + " \"" + value +
                           "\" is not one the game has; passed over");
    }
    // A "C" locale reduces to "en", so where English is in the shipped list the search ends there
    // and later entries are not tried.
    for (const std::string& locale : system)
        if (ships(CodeOf(locale))) return CodeOf(locale);
    return "en";
}
