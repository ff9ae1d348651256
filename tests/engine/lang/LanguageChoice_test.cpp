/*
 * Checks how one language code is settled on from the code asked for, the one stored and the
 * system's list, and how that list is read from a desktop's environment. The first test hands the
 * lists in directly and the second passes a lookup in place of the real environment, so neither
 * depends on the locale of the machine it runs on.
 */
#include "engine/lang/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::vector<std::string> kShipped = {"en", "ja"};

// The first that applies: asked for, stored, the system's in its order, English.
TEST(LanguageChoice, TheFirstThatAppliesWins) {
    struct Case {
        const char* name;
        LanguageChoice choice;
        std::string code;
        std::vector<std::string> warnings;
    };
    // Only the asked for and the stored language warn, in that order. A system language the game
    // lacks is passed over in silence, as the row with "fr" and "de_DE.UTF-8" shows.
    const std::string askedFr = "language: the language asked for \"fr\" is not one the game has; passed over";
    const std::string storedDe = "language: the stored language \"de\" is not one the game has; passed over";
    // Region, encoding and letter case do not matter in a system name: ja_JP.UTF-8, ja-JP and JA
    // all give ja. C counts as English at its own place in the list; were it skipped, the ja after
    // it would win.
    const Case cases[] = {
        {"nothing: English", {}, "en", {}},
        {"asked for", {"ja", "en", {"en_US.UTF-8"}}, "ja", {}},
        {"asked for English over a stored Japanese", {"en", "ja", {}}, "en", {}},
        {"stored over the system", {"", "ja", {"en_GB.UTF-8"}}, "ja", {}},
        {"stored English over a Japanese system", {"", "en", {"ja_JP.UTF-8"}}, "en", {}},
        {"the system's", {"", "", {"ja_JP.UTF-8"}}, "ja", {}},
        {"the system's first that ships", {"", "", {"fr_FR", "de", "ja-JP", "en"}}, "ja", {}},
        {"the system's English before its Japanese", {"", "", {"en-US", "ja"}}, "en", {}},
        {"a browser's language tag", {"", "", {"JA"}}, "ja", {}},
        {"the C locale is English", {"", "", {"C", "ja"}}, "en", {}},
        {"none of the system's ships: English", {"", "", {"fr", "de_DE.UTF-8"}}, "en", {}},
        {"an unknown asked for falls through, warned", {"fr", "ja", {}}, "ja", {askedFr}},
        {"a stored one no longer shipped falls through, warned",
         {"", "de", {"ja_JP"}},
         "ja",
         {storedDe}},
        {"both, then English", {"fr", "de", {}}, "en", {askedFr, storedDe}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        EXPECT_EQ(c.choice.Choose(kShipped, warnings), c.code) << c.name;
        EXPECT_EQ(warnings, c.warnings) << c.name;
    }
}

// The desktop's order: every entry of LANGUAGE, then the first set of LC_ALL, LC_MESSAGES,
// LANG (an empty one counts as unset).
TEST(LanguageChoice, TheDesktopReadsLanguageThenTheFirstLocaleSet) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    };
    // LANGUAGE is split at its colons with the empty entry dropped, and the one locale comes after
    // it: fr:ja::en with LANG de_DE gives four names. They stay as written here, region and
    // encoding included.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en_GB.UTF-8"}},
        {{{"LANG", "en_US"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, {"ja_JP"}},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP"}}, {"ja_JP"}},
        {{{"LANGUAGE", "fr:ja::en"}, {"LANG", "de_DE"}}, {"fr", "ja", "en", "de_DE"}},
    };
    for (const auto& c : cases) {
        // Answers as getenv does, null for a name that is not set. The pointers lead into the
        // row's own map, which outlives the call.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(LanguageChoice::SystemLanguages(lookup), c.languages);
    }
}

}  // namespace
