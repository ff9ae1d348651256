#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class Engine;

// What is wrong with the UI on screen as a player meets it, one line a fault, empty when
// nothing is: every drawn rectangle inside the safe area; every tap target that stands in
// front (not behind a dialog's veil) 48 dp or more, clear of every other target, and reached
// by a tap at its centre; every text wrapped into its rectangle (its lines times the line
// height, and its widest word), and no text drawn over by an element in front of it.
std::vector<std::string> AuditLayout(const Engine& engine, glm::vec2 screenDp);
