#pragma once

#include <functional>
#include <string>
#include <vector>

// Which language the game starts in: the first that applies of
//   the one asked for at the start (--lang, or the page's ?lang=),
//   the player's own choice, stored in the preferences (outside the progress record, so that a
//   new game keeps it),
//   the system's (the desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the browser's
//   navigator.languages, each in order),
//   English.
// A language is asked for by its code, or by a locale's name ("ja_JP.UTF-8", "ja-JP"), and
// applies only when it ships. An asked-for or stored language that does not ship is passed over
// with one warning; a system's is passed over quietly (it names many a language the game lacks).
struct LanguageChoice {
    std::string asked;                // --lang or ?lang=; empty when none was given
    std::string stored;               // the player's choice; empty when there is none
    std::vector<std::string> system;  // in the system's order of preference

    // The code, and a warning line for each language passed over.
    std::string Choose(const std::vector<std::string>& shipped,
                       std::vector<std::string>& warnings) const;

    // "ja_JP.UTF-8", "ja-JP", "ja" -> "ja"; "C" and "POSIX" -> "en".
    static std::string CodeOf(const std::string& locale);
    // The desktop's list: every entry of LANGUAGE (colon-separated), then the first of LC_ALL,
    // LC_MESSAGES and LANG that is set. The environment is passed in for the tests.
    static std::vector<std::string> SystemLanguages(
        const std::function<const char*(const char*)>& environment);
};

// The preference key of the player's choice.
inline constexpr const char* kLanguagePreference = "LANGUAGE";
