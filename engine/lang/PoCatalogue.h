#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The translations of one gettext catalogue (a .po file), read as the translator wrote it:
// entries by context and English text. Fuzzy, obsolete and untranslated entries are left out,
// so their English shows, as gettext's own tools would do.
class PoCatalogue {
  public:
    // Null, with `error` as "line N: what", for a file that is not a catalogue.
    static std::optional<PoCatalogue> Parse(std::string_view text, std::string& error);

    // The translation, or null where there is none.
    const std::string* Find(std::string_view context, std::string_view english) const;
    std::size_t Size() const { return entries_.size(); }
    // Every translation, by key: the English, or the context, U+0004 and the English.
    const std::unordered_map<std::string, std::string>& Entries() const { return entries_; }

  private:
    static std::string Key(std::string_view context, std::string_view english);
    std::unordered_map<std::string, std::string> entries_;
};
