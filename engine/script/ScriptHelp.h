#pragma once

#include <string>

// The script language as `hearthside --help` teaches it: every command of the table with its
// arguments and help line, the selector forms, and every print answer.
std::string ScriptHelp();
