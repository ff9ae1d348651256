#pragma once

#include <string>

// Reads a whole file; false with "PATH: cannot read the file" when it cannot.
bool ReadFileText(const std::string& path, std::string& text, std::string& error);
