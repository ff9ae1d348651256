// Progress is never lost to a killed app: a headless game making change after change is
// SIGKILLed at random moments, and every restart must find a readable store holding a record
// that was committed, never older than the last one the game had reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Save/SaveData.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// The changes the game makes, one per command, in order.
struct Change {
    const char* operation;
    int arg;
};

std::vector<Change> Changes() {
    std::vector<Change> out;
    for (int i = 0; i < 20; ++i) out.push_back({"SetHintFlag", i});
    for (int i = 0; i < 5; ++i) out.push_back({"SetFlag", i});
    for (int i = 0; i < 5; ++i) out.push_back({"SetUsedFlag", i});
    return out;
}

// The record after the first n changes.
SaveData After(std::size_t n) {
    SaveData d;
    const auto changes = Changes();
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        const auto k = static_cast<std::size_t>(c.arg);
        if (std::string(c.operation) == "SetHintFlag") d.hintflags[k] = true;
        if (std::string(c.operation) == "SetFlag") d.getItemFlag[k] = true;
        if (std::string(c.operation) == "SetUsedFlag") d.useItemFlag[k] = true;
    }
    if (n > 0) d.flags[1] = true;
    return d;
}

// Which generation a stored text is, or -1 when it is none of the committed records.
int GenerationOf(const std::string& text) {
    static const std::vector<std::string> committed = [] {
        std::vector<std::string> out;
        for (std::size_t n = 0; n <= Changes().size(); ++n) out.push_back(After(n).ToJson());
        return out;
    }();
    if (!SaveData::FromJson(text)) return -1;
    for (std::size_t n = 0; n < committed.size(); ++n)
        if (committed[n] == text) return static_cast<int>(n);
    return -1;
}

std::string Scene() {
    return TestsDir() + "/Scripts/Save/SaveScene.json";
}

std::string PlayScript() {
    // Each "print save" runs in the frame after the change's commit, so a printed record is on
    // disk by the time the line is written.
    std::string s = "scene " + Scene() + "\n";
    for (const Change& c : Changes())
        s += std::string("call SaveManager ") + c.operation + " " + std::to_string(c.arg) +
             "\nprint save\n";
    return s;
}

pid_t Spawn(const std::string& dataDir, const std::string& script, const std::string& out) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    int in = ::open(script.c_str(), O_RDONLY);
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int null = ::open("/dev/null", O_WRONLY);
    if (in < 0 || o < 0 || null < 0) _exit(127);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(null, 2);
    std::string binary = HEARTHSIDE_BINARY, headless = "--headless", data = "--data", dir = dataDir;
    char* argv[] = {binary.data(), headless.data(), data.data(), dir.data(), nullptr};
    execv(binary.c_str(), argv);
    _exit(127);
}

// The newest generation among the complete "= " lines the killed game wrote.
int LastReported(const std::string& out, std::string& problem) {
    int last = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = out.substr(start, end - start);
        if (line.rfind("= ", 0) != 0) continue;
        if (line == "= none") continue;
        int g = GenerationOf(line.substr(2));
        if (g < last) problem = "reported an unexpected record: " + line.substr(0, 80);
        last = std::max(last, g);
    }
    return last;
}

int LastReportedOrFail(const std::string& out) {
    std::string problem;
    int last = LastReported(out, problem);
    EXPECT_EQ(problem, "");
    return last;
}

int Trials() {
    if (const char* env = std::getenv("HEARTHSIDE_KILL_TRIALS")) {
        int n = std::atoi(env);
        if (n > 0) return n;
    }
    return 50;
}

// The seed of the kill moments: fixed, so that a run can be repeated, unless
// HEARTHSIDE_KILL_SEED asks for another (a number) or for a fresh one each run ("random").
unsigned KillSeed() {
    constexpr unsigned kFixed = 20261224;
    const char* env = std::getenv("HEARTHSIDE_KILL_SEED");
    if (!env || !*env) return kFixed;
    if (std::string(env) == "random") return std::random_device()();
    char* end = nullptr;
    const unsigned long long n = std::strtoull(env, &end, 10);
    if (*end != '\0' || n > 0xFFFFFFFFull) {
        ADD_FAILURE() << "HEARTHSIDE_KILL_SEED takes a number or \"random\", got " << env;
        return kFixed;
    }
    return static_cast<unsigned>(n);
}

// Every file in the data folder but the store itself.
std::vector<std::string> Leftovers(const std::string& dataDir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename() != "preferences.store") out.push_back(e.path().filename());
    return out;
}

TEST(SaveKill, EveryRestartAfterAKillFindsTheLastReportedRecordOrANewerOne) {
    const std::string work = MakeTempDir();
    const std::string script = work + "/play.script";
    std::ofstream(script) << PlayScript();

    // How long a whole uninterrupted game takes (the quickest of a few), to spread the kills
    // over it.
    auto fullRun = std::chrono::microseconds::max();
    for (int i = 0; i < 3; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        ScriptResult full = RunScript(PlayScript());
        fullRun = std::min(fullRun, std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - t0));
        ASSERT_EQ(full.status, 0) << full.err;
        ASSERT_EQ(LastReportedOrFail(full.out), static_cast<int>(Changes().size()));
    }

    const unsigned seed = KillSeed();
    std::mt19937 random(seed);
    // The machine may be busier or quieter than when the game was timed: the window follows
    // what the trials see, so that most kills land while the game is playing.
    double window = static_cast<double>(fullRun.count());
    SCOPED_TRACE("HEARTHSIDE_KILL_SEED=" + std::to_string(seed));

    // One data folder for all trials, as a player's game is killed again and again: each trial
    // plays a new game in it, and whatever the kills leave behind would pile up.
    const std::string data = work + "/data";
    fs::create_directory(data);
    int killedMidway = 0;
    const int trials = Trials();
    for (int trial = 0; trial < trials; ++trial) {
        const std::string out = work + "/out" + std::to_string(trial);
        fs::remove(data + "/preferences.store");
        const auto wait =
            static_cast<long long>(std::uniform_real_distribution<double>(0.0, window)(random));
        SCOPED_TRACE("trial " + std::to_string(trial) + ", killed after " + std::to_string(wait) +
                     " us");

        pid_t pid = Spawn(data, script, out);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) {
            ++killedMidway;
            window *= 1.05;
        } else {
            window *= 0.8;
        }

        std::string problem;
        const int reported = LastReported(ReadAll(out), problem);
        EXPECT_EQ(problem, "");

        ScriptResult restart = RunScript("scene " + Scene() + "\nprint save\n", {data});
        ASSERT_EQ(restart.status, 0) << restart.err;
        // A leftover of the interrupted commit is only a notice; nothing is an error.
        EXPECT_EQ(restart.LinesStarting("error: "), std::vector<std::string>{});
        EXPECT_TRUE(restart.err.empty() ||
                    restart.err.find("notice: preferences: an interrupted save left") == 0)
            << restart.err;
        auto prints = restart.LinesStarting("= ");
        ASSERT_EQ(prints.size(), 1u) << restart.out;
        const int found = prints[0] == "= none" ? 0 : GenerationOf(prints[0].substr(2));
        EXPECT_GE(found, 0) << "not a committed record: " << prints[0].substr(0, 120);
        EXPECT_GE(found, reported) << "older than the last reported commit";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos)
                << "the store file was damaged: " << e.path();
    }
    const auto left = Leftovers(data);
    EXPECT_LE(left.size(), 1u) << trials << " kills left " << left.size() << " files, first "
                               << (left.empty() ? "" : left[0]);
    EXPECT_GE(killedMidway, trials / 4) << "too few kills landed while the game was playing";
    fs::remove_all(work);
}

}  // namespace
