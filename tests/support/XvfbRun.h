#pragma once

#include <string>
#include <vector>

// The game's window under xvfb-run, on a screen of the size given ("1280x1024").
struct WindowRun {
    int status = -1;
    std::string out;
    std::string err;  // the game's and xvfb-run's standard error

    // The lines of standard output that start with "= ".
    std::vector<std::string> Answers() const;
};

// Runs the binary with `args` in a window; `dir` holds its standard output and error.
WindowRun RunUnderXvfb(const std::vector<std::string>& args, const std::string& dir,
                       const std::string& screen = "1280x1024");
