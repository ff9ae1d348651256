#pragma once

#include <functional>
#include <string>

// How many names AsideName tries before it gives up: far more bad files than a player keeps,
// and few enough that a storage answering "taken" for every name cannot hang the start.
inline constexpr int kAsideNameTries = 1000;

// The name a store that cannot be read is kept under, beside its own: NAME.KIND-TIMESTAMP
// (UTC, as 20260102T030405Z), with -2, -3 ... added while `taken` says a name is in use; empty
// when all kAsideNameTries of them are.
// Why a bad store stays where it is when AsideName gives up.
inline constexpr const char* kNoFreeAsideName = "every name to keep it under is taken";

std::string AsideName(const std::string& name, const std::string& kind,
                      const std::function<bool(const std::string&)>& taken);
