/*
 * Reads gettext PO text into a lookup table from context and English to translation. Parse
 * collects one entry at a time, line by line, and stores it when a blank line, the next entry's
 * first keyword or the end of the text closes it. Any malformed line gives up the whole catalogue
 * with its line number. Parse and Find build their keys through the same function, so stored and
 * sought texts match.
 */
#include "engine/lang/PoCatalogue.h"

namespace {

// One entry as it is read: each keyword's text, and whether its flags or its "#~" mark it
// as not to be used.
struct Entry {
    std::optional<std::string> context, english, translation;
    bool fuzzy = false, obsolete = false;
};

// Reads the one quoted C string of a line; false on a missing quote or an unknown escape.
bool ReadQuoted(std::string_view line, std::string& out) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '"') return false;
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        // After the closing quote only blanks may follow; a second string on the same line is an
        // error.
        if (c == '"') return line.find_first_not_of(" \t\r", i + 1) == std::string_view::npos;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape and leaves the string unclosed.
        if (++i == line.size()) return false;
        switch (line[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace

std::optional<PoCatalogue> PoCatalogue::Parse(std::string_view text, std::string& error) {
    PoCatalogue catalogue;
    Entry entry;
    std::string* open = nullptr;  // the keyword that continuation lines extend
    std::string ignored;          // plural forms, which the game has none of
    int lineNumber = 0;
    auto finish = [&] {
        // The PO header has an empty msgid and is dropped here, as are untranslated, fuzzy and
        // obsolete entries; their texts then show in English. If the same context and English come
        // twice, the later translation replaces the earlier.
        if (entry.english && !entry.english->empty() && entry.translation &&
            !entry.translation->empty() && !entry.fuzzy && !entry.obsolete) {
            catalogue.entries_[Key(entry.context.value_or(""), *entry.english)] =
                *entry.translation;
        }
        // Resetting the entry destroys the string `open` may point to, so `open` has to be cleared
        // with it.
        entry = {};
        open = nullptr;
    };
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    std::size_t at = 0;
    // `<=` lets a last line without a newline be read; `at` then becomes size + 1 and ends the
    // loop.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            finish();
            continue;
        }
        // The line is known to hold a non-blank character by now, so the calls to front() below
        // are valid.
        line.remove_prefix(first);
        if (line.starts_with("#~")) {
            entry.obsolete = true;
            open = nullptr;
            continue;
        }
        if (line.starts_with("#,")) {
            if (line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
            continue;
        }
        if (line.front() == '#') continue;
        if (line.front() == '"') {
            if (!open) return fail("a string that continues no keyword");
            if (!ReadQuoted(line, *open)) return fail("a broken string");
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : line.substr(space);
        // A keyword after a finished msgstr starts the next entry, blank line or not.
        if (entry.translation && (keyword == "msgctxt" || keyword == "msgid")) finish();
        // msgstr[0] is matched before the general "msgstr[" case and fills the translation, but
        // the entry's msgid_plural has marked it obsolete, so finish leaves it out.
        std::optional<std::string>* slot = nullptr;
        if (keyword == "msgctxt")
            slot = &entry.context;
        else if (keyword == "msgid")
            slot = &entry.english;
        else if (keyword == "msgstr" || keyword == "msgstr[0]")
            slot = &entry.translation;
        else if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
            // The game has no plural forms; such an entry is read and left out.
            entry.obsolete = true;
            ignored.clear();
            open = &ignored;
            if (!ReadQuoted(rest, ignored)) return fail("a broken string");
            continue;
        } else {
            return fail("unknown keyword \"" + std::string(keyword) + "\"");
        }
        if (*slot) return fail(std::string(keyword) + " given twice in one entry");
        slot->emplace();
        // Points at the string inside the optional so that following quoted lines extend it: msgid
        // "" followed by "Good " and "morning" gives "Good morning".
        open = &**slot;
        if (!ReadQuoted(rest, *open)) return fail("a broken string");
    }
    // The last entry may have no blank line after it.
    finish();
    return catalogue;
}

std::string PoCatalogue::Key(std::string_view context, std::string_view english) {
    if (context.empty()) return std::string(english);
    std::string key(context);
    // The separator keeps pairs apart that would otherwise join to the same key, such as "ab" with
    // "c" and "a" with "bc". It is the one gettext uses in its compiled catalogues.
    key += '\x04';
    key += english;
    return key;
}

// A text sought with a context is not looked up again without it. The pointer leads into the
// catalogue and must not outlive it.
const std::string* PoCatalogue::Find(std::string_view context, std::string_view english) const {
    auto it = entries_.find(Key(context, english));
    return it == entries_.end() ? nullptr : &it->second;
}
