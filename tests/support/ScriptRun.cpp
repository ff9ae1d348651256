/*
 * Starts the game binary as a child process, feeds it a script on standard input and gathers its
 * exit status and both output streams. The streams go through files in a temporary folder, so the
 * child can write any amount without this process reading along. RunScript adds the headless
 * arguments and a data folder on top of RunBinary.
 */
#include "support/ScriptRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/store/FileText.h"

std::string ReadAll(const std::string& path) {
    std::string text, error;
    ReadFileText(path, text, error);
    return text;
}

namespace {
// A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}
}  // namespace

std::vector<std::string> ScriptResult::Lines() const {
    return SplitLines(out);
}

std::vector<std::string> ScriptResult::LinesStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : Lines())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

std::string MakeTempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hearthside-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::string TestsDir() {
    return HEARTHSIDE_TESTS_DIR;
}

ScriptResult RunBinary(const std::vector<std::string>& args, const std::string& input) {
    std::string dir = MakeTempDir();
    std::string in = dir + "/stdin", out = dir + "/stdout", err = dir + "/stderr";
    // The temporary stream closes at the end of this statement, so the input is complete before
    // the child opens it.
    std::ofstream(in, std::ios::binary) << input;

    std::fflush(nullptr);  // or the child would repeat what this process has buffered
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
            !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        std::vector<char*> argv;
        std::string binary = HEARTHSIDE_BINARY;
        argv.push_back(binary.data());
        // execv wants writable pointers, so the const arguments are copied; the copy must stay
        // alive until the call, and a null pointer ends the list.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails, since success replaces this process.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ScriptResult r;
    // A child ended by a signal reports 128 plus its number, so an abort (6) gives 134.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    std::filesystem::remove_all(dir);
    return r;
}

ScriptResult RunScript(const std::string& script, const ScriptOptions& options) {
    std::string data = options.dataDir.empty() ? MakeTempDir() : options.dataDir;
    std::vector<std::string> args = {"--headless", "--data", data};
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    ScriptResult r = RunBinary(args, script);
    // Only a folder made here is removed; a caller's folder stays, so a later run can continue
    // from its saves.
    if (options.dataDir.empty()) std::filesystem::remove_all(data);
    return r;
}
