// Cold start to first frame and peak memory of the window build, measured from outside: the
// harness starts the real binary on the demo scene (run it under a display, e.g.
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/release/bench/WindowStartup_bench),
// times from fork to the "first frame" line the game prints when HEARTHSIDE_REPORT_STARTUP is
// set, lets it run 300 frames (5 s of play), and reads its peak resident memory from wait4.
// Goals: first frame <= 300 ms, peak memory <= 80 MB. Resident memory counts the pages of the
// shared libraries the process touched (Mesa's LLVM most of all), so the game's own share is
// shown too: its private (anonymous) memory at exit, as the game reports it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs = -1;
    double inProcessMs = -1;  // as the game itself measures it, from its static start-up
    double peakMb = -1;
    double privateMb = -1;
    int status = -1;
};

Sample RunOnce(const std::string& scene, const std::string& frames) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        setenv("HEARTHSIDE_REPORT_STARTUP", "1", 1);
        std::string data = "/tmp/hearthside-bench-data";
        execl(HEARTHSIDE_BINARY, HEARTHSIDE_BINARY, "--scene", scene.c_str(), "--frames",
              frames.c_str(), "--data", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    Sample s;
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<std::size_t>(n));
        if (s.firstFrameMs < 0 && text.find("first frame after") != std::string::npos)
            s.firstFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    s.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    s.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (auto at = text.find("first frame after "); at != std::string::npos)
        s.inProcessMs = std::strtod(text.c_str() + at + 18, nullptr);
    if (auto at = text.find("RssAnon:"); at != std::string::npos)
        s.privateMb = std::strtod(text.c_str() + at + 8, nullptr) / 1024.0;
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr,
                     "needs a display: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
        return 1;
    }
    std::string scene = argc > 1 ? argv[1] : HEARTHSIDE_DEMO_DIR "/Demo.json";
    const int runs = 7;
    std::vector<double> first, inside, peak, own;
    for (int i = 0; i < runs; ++i) {
        Sample s = RunOnce(scene, "300");
        if (s.status != 0 || s.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d failed (status %d)\n", i, s.status);
            return 1;
        }
        first.push_back(s.firstFrameMs);
        inside.push_back(s.inProcessMs);
        peak.push_back(s.peakMb);
        own.push_back(s.privateMb);
    }
    std::printf("scene %s, %d runs\n", scene.c_str(), runs);
    std::printf(
        "cold start to first frame: median %.1f ms (min %.1f, max %.1f); goal <= 300 ms, ratio "
        "%.2f\n",
        Median(first), *std::min_element(first.begin(), first.end()),
        *std::max_element(first.begin(), first.end()), Median(first) / 300.0);
    std::printf(
        "  of which inside the game (its own start-up to the first frame shown): median %.1f ms\n",
        Median(inside));
    std::printf(
        "peak memory over 300 frames: median %.1f MB (max %.1f); goal <= 80 MB, ratio %.2f\n",
        Median(peak), *std::max_element(peak.begin(), peak.end()), Median(peak) / 80.0);
    std::printf(
        "private memory at exit: median %.1f MB (the rest of the peak is shared library pages)\n",
        Median(own));
    return 0;
}
