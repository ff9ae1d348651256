// Builds without a window (no GLFW on the machine) still link; they only run headless.
#include <iostream>

#include "engine/CommandLine.h"
#include "engine/WindowHost.h"

int RunWindow(const CommandLine&) {
    std::cerr << "hearthside: this build has no window; run it with --headless (see --help)\n";
    return 1;
}
