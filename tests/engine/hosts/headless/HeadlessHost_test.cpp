#include "engine/hosts/headless/HeadlessHost.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/store/FilePreferenceStore.h"
#include "support/ScriptRun.h"

namespace {

class HeadlessHostStore : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = MakeTempDir();
        CommandLine options;
        options.mode = CommandLine::Mode::Headless;
        options.dataDir = dir;
        host = std::make_unique<HeadlessHost>(options, out);
        std::string error;
        ASSERT_TRUE(host->Start(error)) << error;
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::ostringstream out;
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(HeadlessHostStore, RestartKeepsOnlyWhatWasCommittedToDisk) {
    host->prefs().Set("SAVE_DATA", "committed");
    host->engine().RunFrame(0.0);  // the end of a frame commits
    host->prefs().WaitForDisk();
    host->prefs().Set("SAVE_DATA", "set after the last commit");
    host->prefs().Set("other", "never committed");

    std::string error;
    ASSERT_TRUE(host->Restart(error)) << error;
    EXPECT_EQ(host->prefs().Get("SAVE_DATA"), "committed");
    EXPECT_FALSE(host->prefs().Has("other"));
}

TEST_F(HeadlessHostStore, RestartReadsTheStoreFileAgain) {
    host->prefs().Set("SAVE_DATA", "in memory");
    host->engine().RunFrame(0.0);
    host->prefs().WaitForDisk();
    // Another writer replaces the file; a fresh app sees the file, not the old memory.
    std::ofstream(dir + "/" + FilePreferenceStore::kFileName, std::ios::binary | std::ios::trunc)
        << FilePreferenceStore::Encode({{"SAVE_DATA", "on disk"}});
    std::string error;
    ASSERT_TRUE(host->Restart(error)) << error;
    EXPECT_EQ(host->prefs().Get("SAVE_DATA"), "on disk");
    EXPECT_EQ(out.str().find("error: "), std::string::npos) << out.str();
}

TEST_F(HeadlessHostStore, AnUnreadableStoreIsReportedOnStandardOutput) {
    std::ofstream(dir + "/" + FilePreferenceStore::kFileName, std::ios::binary | std::ios::trunc)
        << "damaged";
    std::string error;
    ASSERT_TRUE(host->Restart(error)) << error;
    EXPECT_FALSE(host->prefs().Has("SAVE_DATA"));
    EXPECT_EQ(out.str().rfind("error: preferences: ", 0), 0u) << out.str();
    EXPECT_EQ(out.str().find('\n'), out.str().size() - 1) << "one line";
}

}  // namespace

namespace {

// Options that only a window can use are refused headless rather than ignored; --scene loads
// before the script runs.
TEST(HeadlessOptions, SceneLoadsFirstAndFramesIsRefused) {
    ScriptResult scene =
        RunBinary({"--headless", "--scene", "Demo", "--data", MakeTempDir()}, "print scene\n");
    EXPECT_EQ(scene.status, 0) << scene.err;
    EXPECT_EQ(scene.LinesStarting("= "), std::vector<std::string>{"= scene Demo"});

    ScriptResult missing =
        RunBinary({"--headless", "--scene", "/nowhere/missing.json", "--data", MakeTempDir()},
                  "print scene\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "/nowhere/missing.json: no such scene file\n");
    EXPECT_EQ(missing.LinesStarting("= "), std::vector<std::string>{});

    ScriptResult frames = RunBinary({"--headless", "--frames", "3"}, "print scene\n");
    EXPECT_EQ(frames.status, 2);
    EXPECT_EQ(frames.err,
              "hearthside: --frames is for a window; a headless script lets time pass with "
              "frame N and wait SECONDS\n");
    EXPECT_EQ(frames.out, "");
}

// With no scene named the game starts as a player's does, on the title screen; a script that
// opens with a scene of its own gets that one alone, with nothing of the title left over.
TEST(HeadlessOptions, StartsOnTheTitleUnlessTheScriptOpensWithAScene) {
    struct Case {
        const char* script;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"print scene\n", {"= scene Title"}},
        {"# first a comment\n\nprint /Fade\n",
         {"= /Fade active 1 collider - renderer 1 picture -"}},
        {"scene Demo\nprint scene\n", {"= scene Demo"}},
    };
    for (const Case& c : cases) {
        ScriptResult r = RunBinary({"--headless", "--data", MakeTempDir()}, c.script);
        EXPECT_EQ(r.status, 0) << c.script << r.err;
        EXPECT_EQ(r.LinesStarting("= "), c.answers) << c.script;
    }
    ScriptResult demo =
        RunBinary({"--headless", "--data", MakeTempDir()}, "scene Demo\nprint /Fade\n");
    EXPECT_EQ(demo.status, 2);
    EXPECT_EQ(demo.err, "script:2: no object at /Fade\n");
}

// Whoever drives the game through a pipe gets each answer as its line ends, while the game
// still waits for the next command.
TEST(HeadlessOptions, AnswersReachAPipeLineByLine) {
    int toGame[2], fromGame[2];
    ASSERT_EQ(pipe(toGame), 0);
    ASSERT_EQ(pipe(fromGame), 0);
    const std::string data = MakeTempDir();
    // A scene that says nothing as it loads, named so that no default start comes first.
    const std::string quiet = data + "/Quiet.json";
    std::ofstream(quiet) << R"({"objects": [{"name": "A"}]})";
    pid_t pid = fork();
    if (pid == 0) {
        dup2(toGame[0], 0);
        dup2(fromGame[1], 1);
        close(toGame[1]);
        close(fromGame[0]);
        // A script file (here the pipe under another name): reading it flushes nothing.
        execl(HEARTHSIDE_BINARY, HEARTHSIDE_BINARY, "--headless", "--data", data.c_str(), "--scene",
              quiet.c_str(), "--script", "/dev/stdin", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    const std::string command = "print scene\n";
    ASSERT_EQ(write(toGame[1], command.data(), command.size()),
              static_cast<ssize_t>(command.size()));
    // Standard input stays open: a game that buffered its output would say nothing yet.
    pollfd ready{fromGame[0], POLLIN, 0};
    const int polled = poll(&ready, 1, 20'000);
    std::string got(64, '\0');
    ssize_t n = polled == 1 ? read(fromGame[0], got.data(), got.size()) : 0;
    close(toGame[1]);
    waitpid(pid, nullptr, 0);
    close(fromGame[0]);
    std::filesystem::remove_all(data);
    ASSERT_EQ(polled, 1) << "no answer while the script was still open";
    EXPECT_EQ(got.substr(0, static_cast<std::size_t>(n)), "= scene Quiet\n");
}

}  // namespace

namespace {

// Environment variables changed for one call and put back after it.
class EnvironmentFor {
  public:
    explicit EnvironmentFor(std::vector<const char*> unset) {
        for (const char* name : unset) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~EnvironmentFor() {
        for (const auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Play goes on in memory, but the run says that nothing reached the disk, as a failed last
// save does.
TEST(HeadlessDataFolder, AFolderThatCannotBeUsedEndsTheRunWithStatusThree) {
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/file") << "a regular file";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<const char*> unset;
    };
    const Case cases[] = {
        {"a device", {"--data", "/dev/null"}, {}},
        {"under a regular file", {"--data", dir + "/file/hearthside"}, {}},
        {"a folder that cannot be made", {"--data", "/proc/hearthside-data"}, {}},
        {"no HOME and no XDG_DATA_HOME", {}, {"HOME", "XDG_DATA_HOME"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvironmentFor environment(c.unset);
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ScriptResult r = RunBinary(args, "scene Demo\ntap /Box\nprint /UI/Panel/Total\n");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(r.LinesStarting("error: preferences: ").size(), 1u) << r.out;
        EXPECT_EQ(r.LinesStarting("= "),
                  std::vector<std::string>{
                      "= /UI/Panel/Total active 1 collider - renderer 1 text \"5\""});
    }
    std::filesystem::remove_all(dir);
}

// A first run makes the folder it is told to use, so its first save is kept.
TEST(HeadlessDataFolder, AMissingFolderIsMadeAndTheSaveLandsInIt) {
    const std::string dir = MakeTempDir();
    const std::string data = dir + "/new/hearthside";
    ScriptResult r = RunBinary({"--headless", "--data", data}, "print scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Someone who starts the game headless at a terminal is told, once, what it waits for; a
// pipe or a file is not.
TEST(HeadlessOptions, AtATerminalTheGameSaysItReadsCommands) {
    int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string data = MakeTempDir();
    const std::string err = data + "/stderr";
    pid_t pid = fork();
    if (pid == 0) {
        int side = open(ptsname(terminal), O_RDWR);
        int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (side < 0 || errFile < 0) _exit(127);
        dup2(side, 0);
        dup2(side, 1);
        dup2(errFile, 2);
        execl(HEARTHSIDE_BINARY, HEARTHSIDE_BINARY, "--headless", "--data", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string typed = "print scene\n\x04";  // Ctrl-D ends the input
    ASSERT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    int status = 0;
    waitpid(pid, &status, 0);
    close(terminal);
    const std::string notice = ReadAll(err);
    std::filesystem::remove_all(data);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(notice,
              "hearthside: reading script commands from standard input, one a line (hearthside "
              "--help lists them); end with Ctrl-D\n");
    EXPECT_EQ(RunBinary({"--headless", "--data", MakeTempDir()}, "print scene\n").err, "");
}

}  // namespace
