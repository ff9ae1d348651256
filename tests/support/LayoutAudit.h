#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class Engine;

// The languages the game ships, each audited in turn.
inline const char* const kAuditedLanguages[] = {"en", "ja"};

// What is wrong with the UI on screen as a player meets it, one line a fault, empty when
// nothing is: every drawn rectangle inside the safe area; every tap target that stands in
// front (not behind a dialog's veil) 48 dp or more, clear of every other target, and reached
// by a tap at its centre; every text wrapped into its rectangle (its lines times the line
// height, and its widest word), and no text drawn over by an element in front of it; every
// scene object under a camera's canvas (the zoom view's item) drawn inside the UI rectangle it
// stands under.
std::vector<std::string> AuditLayout(const Engine& engine, glm::vec2 screenDp);

// AuditLayout on every screen of the table (tests/support/Screens.json), with and without its
// insets, in every language, what follows the layout placed for each screen as the host's frame
// places it, each fault prefixed with "SCREEN, LANGUAGE, STATE: ". Banners:
// the UI insets both banners take, where the engine has no banners of its own up (0 leaves the
// engine's as they are).
std::vector<std::string> AuditEverywhere(Engine& engine, const std::string& state,
                                         float bannersDp = 0.0f);
// Whether a fault is about a text: one that does not fit its box, leaves the screen, or is
// drawn over.
bool AboutText(const std::string& fault);
