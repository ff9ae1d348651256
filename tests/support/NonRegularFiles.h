#pragma once

#include <string>
#include <vector>

// Names that are not regular files, made in a test's temporary folder (never under /dev), and a
// fingerprint to check that one is still exactly as it was made.
enum class NonRegularFile { Fifo, Folder, SymbolicLink, Device };

struct NonRegularFileCase {
    NonRegularFile kind;
    const char* name;       // for traces
    const char* described;  // as the game's messages call it: "a FIFO", "a folder", ...
};
const std::vector<NonRegularFileCase>& NonRegularFileCases();

// Makes one at path: a FIFO; a folder holding a file; a symbolic link to a file beside it (whose
// bytes a careless writer would replace); a device node like /dev/full. False when it cannot
// be made here (a device node needs root).
bool MakeNonRegularFile(NonRegularFile kind, const std::string& path);
// What is at path, what a link points to and what that holds, what a folder holds (and so on
// down); never opens a FIFO or a device.
std::string Fingerprint(const std::string& path);
