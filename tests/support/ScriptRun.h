#pragma once

#include <string>
#include <vector>

// Runs the real hearthside binary headless on a script and captures what it wrote.
struct ScriptResult {
    int status = -1;
    std::string out;  // standard output: "log: ", "error: " and "= " lines
    std::string err;  // standard error: "script:LINE: message"

    std::vector<std::string> Lines() const;
    // Lines of standard output that start with the prefix ("= ", "log: ", "error: ").
    std::vector<std::string> LinesStarting(const std::string& prefix) const;
};

struct ScriptOptions {
    std::string dataDir;                 // empty: a fresh temporary folder
    std::vector<std::string> extraArgs;  // e.g. {"--seed", "3"}
};

ScriptResult RunScript(const std::string& script, const ScriptOptions& options = {});
// Runs the binary with arbitrary arguments (for --check, --help).
ScriptResult RunBinary(const std::vector<std::string>& args, const std::string& input = "");

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir();
std::string TestsDir();  // the source folder of the tests
// A whole file's bytes; a missing file reads as empty.
std::string ReadAll(const std::string& path);
