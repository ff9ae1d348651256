#pragma once

#include <string>

// Where a screen capture named by the game is written: a relative name goes into the player's
// data folder (--data DIR, else the user's one). Empty when there is no such folder.
std::string CapturePath(const std::string& filePath, const std::string& dataDirOption);
