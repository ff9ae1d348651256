#pragma once

#include <string>

// The folder of the player's own files (the preference store, screen captures):
// --data DIR when given, else $XDG_DATA_HOME/hearthside, else ~/.local/share/hearthside.
// Created (mode 0700) when missing; empty when no folder can be found or made.
std::string ResolveDataFolder(const std::string& commandLineDir);
