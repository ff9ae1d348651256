/*
 * Runs the game under xvfb-run in a forked child, waits for it to end, then reads its output back
 * from files; with pipes, a full one could block the child while the parent waits.
 */
#include "support/XvfbRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "support/ScriptRun.h"

std::vector<std::string> WindowRun::Answers() const {
    std::vector<std::string> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("= ", 0) == 0) answers.push_back(line);
    return answers;
}

WindowRun RunUnderXvfb(const std::vector<std::string>& args, const std::string& dir,
                       const std::string& screen) {
    std::string out = dir + "/stdout";
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(out.c_str(), "wb", stdout) ||
            !freopen((dir + "/stderr").c_str(), "wb", stderr))
            _exit(127);
        std::vector<std::string> all = {"xvfb-run", "-a", "-s", "-screen 0 " + screen + "x24",
                                        HEARTHSIDE_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // These pointers reach into the strings of all, which must stay unchanged until execvp.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("xvfb-run", argv.data());
        // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers
        // inherited from the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    WindowRun r;
    // A child killed by signal 9 gives 137, as in a shell.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(out);
    r.err = ReadAll(dir + "/stderr");
    return r;
}
