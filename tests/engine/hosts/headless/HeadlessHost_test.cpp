#include "engine/hosts/headless/HeadlessHost.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
