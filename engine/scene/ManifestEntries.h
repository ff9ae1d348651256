#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

// The entries of one part of a manifest (drawings, patterns or sound recipes), each kept as
// its compact JSON text and parsed the first time it is asked for. A screen draws a few dozen
// of the game's hundreds of drawings, and a parsed one takes several times its text's memory.
class ManifestEntries {
  public:
    ManifestEntries() = default;
    // From an object of NAME: entry.
    explicit ManifestEntries(const nlohmann::ordered_json& section);
    ~ManifestEntries();

    bool Contains(const std::string& name) const { return text_.count(name) != 0; }
    // The entry as written; null when there is none. Parsed once, then kept.
    const nlohmann::ordered_json* Find(const std::string& name) const;
    std::set<std::string> Names() const;

  private:
    std::map<std::string, std::string> text_;
    mutable std::map<std::string, std::unique_ptr<nlohmann::ordered_json>> parsed_;
};
