#pragma once

#include <functional>
#include <string>
#include <vector>

// Languages whose catalogue and face are not among the game's files from the start but come as
// a pack of their own when first spoken (the web page fetches them, so that a player who never
// speaks them never downloads them).
class LanguagePacks {
  public:
    // Told the reason a pack did not come, or nothing when it is in place.
    using Done = std::function<void(const std::string& error)>;

    virtual ~LanguagePacks() = default;
    // The languages offered as packs.
    virtual std::vector<std::string> Offered() const = 0;
    // Whether the language's pack is in place, its catalogue readable as a shipped one.
    virtual bool Mounted(const std::string& code) const = 0;
    // Fetches the pack and puts it in place; `done` runs later, between frames.
    virtual void Fetch(const std::string& code, Done done) = 0;
};
