#pragma once

#include <string>

// Reads a whole file; false with "PATH: not a regular file" for a folder, a pipe or a device
// (opened without waiting, so a pipe with no writer cannot hang the reader), else with
// "PATH: cannot read the file" when it cannot.
bool ReadFileText(const std::string& path, std::string& text, std::string& error);
