/*
 * Starts the program as a child process and leaves a detached thread to wait for it.
 */
#include "engine/services/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

void SpawnUrlOpener::Open(const std::string& url) {
    // Own copies, because argv needs writable character pointers.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror takes that and not errno.
    int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        if (log_)
            log_(LogLevel::Error, "cannot open " + url + ": " + program + " did not start (" +
                                      std::strerror(failed) + ")");
        return;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}
