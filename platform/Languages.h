#pragma once

#include <string>
#include <vector>

// The player's language, as the game's own code sees it.
namespace Languages {
// The code of the language the game is drawn in ("en", "ja").
std::string Current();
// Every language the game ships, English first.
std::vector<std::string> Available();
// The language's name in its own words ("English", "日本語"), as a language menu shows it.
std::string OwnName(const std::string& code);
// Draws the game in that language from the next frame, and keeps it as the player's choice
// (outside the progress record: a new game keeps it). Where the language comes as a pack of its
// own (the web), the game speaks on as it did until the pack has come, then switches.
void Choose(const std::string& code);
}  // namespace Languages
