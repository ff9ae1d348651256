/*
 * Forks and runs the game binary with a script as its standard input and a cap on the size of
 * files it may write, then collects its output and exit status. The script is written to a file
 * before the fork, so the cap does not touch it, and the output is drained to its end before the
 * child is waited for.
 */
#include "support/FileSizeLimitRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

ScriptResult RunScriptUnderFileSizeLimit(const std::string& script, std::size_t limitBytes,
                                         const ScriptOptions& options) {
    const std::string work = MakeTempDir();
    const std::string in = work + "/stdin";
    std::ofstream(in, std::ios::binary) << script;
    // Without a data folder from the caller the work folder serves, and whatever the game saved
    // there is deleted at the end.
    const std::string data = options.dataDir.empty() ? work : options.dataDir;
    std::vector<std::string> args = {HEARTHSIDE_BINARY, "--headless", "--data", data};
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int input = ::open(in.c_str(), O_RDONLY);
        // _exit skips the exit handlers and buffered output inherited from the test process.
        if (input < 0) _exit(127);
        ::dup2(input, 0);
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::close(outPipe[0]), ::close(errPipe[0]);
        // This process may have set the signal aside itself; the game must do it on its own.
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit survives execv, so it is set here in the child and leaves the test process
        // free of it.
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(outPipe[1]), ::close(errPipe[1]);
    ScriptResult r;
    // Both pipes are watched together: reading one to its end first could leave the game blocked
    // on the other once that is full.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    // End of file arrives because the parent closed its own write ends above; otherwise read would
    // wait forever.
    for (int open = 2; open > 0;) {
        if (::poll(fds, 2, -1) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buffer[4096];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal becomes 128 plus its number, as a shell reports it; SIGXFSZ, 25 on Linux,
    // gives 153.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::filesystem::remove_all(work);
    return r;
}
