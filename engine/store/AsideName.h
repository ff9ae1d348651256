#pragma once

#include <functional>
#include <string>

// The name a store that cannot be read is kept under, beside its own: NAME.KIND-TIMESTAMP
// (UTC, as 20260102T030405Z), with -2, -3 ... added while `taken` says a name is in use.
std::string AsideName(const std::string& name, const std::string& kind,
                      const std::function<bool(const std::string&)>& taken);
