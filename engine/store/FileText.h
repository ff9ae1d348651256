#pragma once

#include <cstddef>
#include <string>

// Reads a whole file; false with "PATH: not a regular file" for a folder, a pipe or a device
// (opened without waiting, so a pipe with no writer cannot hang the reader), else with
// "PATH: cannot read the file" when it cannot.
bool ReadFileText(const std::string& path, std::string& text, std::string& error);
// The same, refusing a file of more than maxBytes with "PATH: larger than ..." unread (or
// read no further than that, if it grows meanwhile).
bool ReadFileText(const std::string& path, std::string& text, std::string& error,
                  std::size_t maxBytes);
