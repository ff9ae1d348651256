#pragma once

#include <cstddef>
#include <string>

#include "support/ScriptRun.h"

// RunScript with the game under a file-size limit (ulimit -f), the way to make writes fail for
// real even as root: a write past the limit fails with EFBIG, and SIGXFSZ is at its default, so
// a game that does not ignore it dies of it. The game's output comes through pipes, which the
// limit does not touch.
ScriptResult RunScriptUnderFileSizeLimit(const std::string& script, std::size_t limitBytes,
                                         const ScriptOptions& options = {});
