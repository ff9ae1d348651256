// Cold start to first frame and peak memory of the window build, measured from outside: the
// harness starts the real binary (run it under a display, e.g.
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/release/bench/WindowStartup_bench),
// reads its standard error (the "first frame" line the game prints when
// HEARTHSIDE_REPORT_STARTUP is set) and its peak resident memory from wait4. Two paths:
// - the start: the demo scene (or the scene given) for 300 frames (5 s of play). Goals: first
//   frame <= 300 ms, peak memory <= 80 MB;
// - the whole game: the walkthrough, recorded once headless by its own driver, played in the
//   window from the title through every room's walls and every close-up it opens to the clear
//   screen, where memory that a start never needs (pictures of every room, every variant of the
//   world program) would pile up. Goal: peak <= 1.15x the window drawing a triangle.
// Resident memory counts the pages of the shared libraries the process touched (Mesa's LLVM most
// of all), so the game's own share is shown too: its private (anonymous) memory at exit, as the
// game reports it. Every game run has a data folder of its own, made empty for it.
//
// Beside each game run, each in a process of its own so that the peaks stay apart, run a bare
// window (BareWindow: the game's window and context, cleared, nothing else) for the same
// frames, and the same bare window drawing one triangle through the smallest shader. The
// goal, game over the window drawing a triangle, <= 1.15: that leaves out what the driver
// costs once anything at all is drawn with a shader (with llvmpipe, its compiler and code
// generator), so what is left of it is the game's own. Game over the window that only clears
// is printed too, for what any drawing costs on this driver.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef HEARTHSIDE_BARE_WINDOW
#define HEARTHSIDE_BARE_WINDOW "BareWindow (not built: no GLFW)"
#endif

namespace {
using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs = -1;
    double inProcessMs = -1;  // as the game itself measures it, from its static start-up
    double peakMb = -1;
    double privateMb = -1;
    int status = -1;
};

// Runs one program to its end with HEARTHSIDE_REPORT_STARTUP set, reading its standard error.
Sample RunOnce(const std::vector<std::string>& command) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    Clock::time_point start = Clock::now();
    // What is printed but not yet written would be written again by the child.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        setenv("HEARTHSIDE_REPORT_STARTUP", "1", 1);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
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

struct Series {
    std::vector<double> first, inside, peak, own;
    void Add(const Sample& s) {
        first.push_back(s.firstFrameMs);
        inside.push_back(s.inProcessMs);
        peak.push_back(s.peakMb);
        own.push_back(s.privateMb);
    }
};

bool Failed(const char* what, int run, const Sample& s) {
    if (s.status == 0 && s.firstFrameMs >= 0) return false;
    std::fprintf(stderr, "%s run %d failed (status %d)\n", what, run, s.status);
    return true;
}
// A data folder of the run's own, empty; removed again after the run.
struct FreshData {
    std::string path;
    FreshData() {
        char name[] = "/tmp/hearthside-bench-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~FreshData() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The player's commands of the straight walkthrough, recorded by its driver; empty if that
// failed.
std::string RecordWalkthrough(const std::string& folder) {
    const std::string script = folder + "/walkthrough.txt";
    const std::string command =
        "python3 '" HEARTHSIDE_BENCH_DIR
        "/../tests/Scripts/Lodge/walkthrough.py' --binary '" HEARTHSIDE_BINARY "' --record '" +
        script + "' --data '" + folder + "/record' > /dev/null";
    return std::system(command.c_str()) == 0 ? script : "";
}

double MinOf(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double MaxOf(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

// Game over the window with a triangle, against the goal.
void PrintMemoryGoal(const Series& game, const Series& bare, const Series& triangle) {
    std::printf("  bare window clearing: median %.1f MB (max %.1f); with a triangle: %.1f MB\n",
                Median(bare.peak), MaxOf(bare.peak), Median(triangle.peak));
    std::printf("  game over bare window clearing: %.1f MB more, ratio %.3f\n",
                Median(game.peak) - Median(bare.peak), Median(game.peak) / Median(bare.peak));
    const double overTriangle = Median(game.peak) / Median(triangle.peak);
    const double goalMb = 1.15 * Median(triangle.peak);
    std::printf(
        "  game over bare window with a triangle: %.1f MB more, ratio %.3f; goal <= 1.15 (a peak "
        "of %.1f MB at most, %.1f MB %s): %s\n",
        Median(game.peak) - Median(triangle.peak), overTriangle, goalMb,
        std::abs(Median(game.peak) - goalMb), overTriangle <= 1.15 ? "to spare" : "over",
        overTriangle <= 1.15 ? "met" : "NOT MET");
    std::printf(
        "  private memory at exit: median %.1f MB, bare window %.1f MB, with a triangle %.1f MB "
        "(the rest of each peak is shared library pages)\n",
        Median(game.own), Median(bare.own), Median(triangle.own));
}
// The game and the two bare windows, each run in turn, so that a change in the machine's load
// falls on all three alike; every game run on a data folder of its own. The game is shown at the
// bare window's size, so the two draw the same number of pixels.
struct Trio {
    Series game, bare, triangle;
    bool Run(int runs, const std::string& frames, const char* what,
             const std::vector<std::string>& gameArguments) {
        for (int i = 0; i < runs; ++i) {
            Sample b = RunOnce({HEARTHSIDE_BARE_WINDOW, frames});
            if (Failed("bare window", i, b)) return false;
            bare.Add(b);
            Sample t = RunOnce({HEARTHSIDE_BARE_WINDOW, frames, "--triangle"});
            if (Failed("bare window with a triangle", i, t)) return false;
            triangle.Add(t);
            FreshData data;
            std::vector<std::string> command{HEARTHSIDE_BINARY};
            command.insert(command.end(), gameArguments.begin(), gameArguments.end());
            command.insert(command.end(), {"--size", "390x844", "--data", data.path});
            Sample g = RunOnce(command);
            if (Failed(what, i, g)) return false;
            game.Add(g);
        }
        return true;
    }
};
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr,
                     "needs a display: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
        return 1;
    }
    const std::string scene = argc > 1 ? argv[1] : HEARTHSIDE_DEMO_DIR "/Demo.json";
    const std::string frames = "300";
    const int runs = 7, walkRuns = 5;
    Trio start;
    if (!start.Run(runs, frames, "game", {"--scene", scene, "--frames", frames})) return 1;
    const Series &game = start.game, &bare = start.bare, &triangle = start.triangle;
    std::printf("scene %s, %d runs each of game and bare windows, %s frames each\n", scene.c_str(),
                runs, frames.c_str());
    std::printf(
        "cold start to first frame: median %.1f ms (min %.1f, max %.1f); goal <= 300 ms, ratio "
        "%.2f\n",
        Median(game.first), MinOf(game.first), MaxOf(game.first), Median(game.first) / 300.0);
    std::printf(
        "  of which inside the game (its own start-up to the first frame shown): median %.1f ms\n",
        Median(game.inside));
    std::printf("  bare window, same context: median %.1f ms clearing, %.1f ms with a triangle\n",
                Median(bare.first), Median(triangle.first));
    std::printf(
        "peak memory over %s frames: median %.1f MB (max %.1f); goal <= 80 MB, ratio %.2f\n",
        frames.c_str(), Median(game.peak), MaxOf(game.peak), Median(game.peak) / 80.0);
    PrintMemoryGoal(game, bare, triangle);

    FreshData recording;
    const std::string walkthrough = RecordWalkthrough(recording.path);
    if (walkthrough.empty()) {
        std::fprintf(stderr, "the walkthrough could not be recorded\n");
        return 1;
    }
    Trio whole;
    if (!whole.Run(walkRuns, frames, "walkthrough in the window", {"--script", walkthrough}))
        return 1;
    const Series &walk = whole.game, &walkBare = whole.bare, &walkTriangle = whole.triangle;
    std::printf(
        "the whole walkthrough in the window, title to clear screen (every wall, every close-up "
        "it opens), %d runs: peak memory median %.1f MB (min %.1f, max %.1f)\n",
        walkRuns, Median(walk.peak), MinOf(walk.peak), MaxOf(walk.peak));
    PrintMemoryGoal(walk, walkBare, walkTriangle);
    return 0;
}
