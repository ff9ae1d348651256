// Builds without a window (no GLFW on the machine) still link; they only run headless.
#include <iostream>

#include "engine/hosts/CommandLine.h"
#include "engine/hosts/desktop/WindowHost.h"

int RunWindow(const CommandLine&) {
    std::cerr << "hearthside: this build has no window; run it with --headless (see --help)\n";
    return 1;
}
