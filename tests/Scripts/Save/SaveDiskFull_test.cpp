// A game whose saves cannot reach the disk (a full disk, a file-size limit) runs on, but does
// not pretend at quit that all is well: one error line, and a headless run exits with status 3.
// A file-size limit makes writes fail for real, as root too.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimitRun.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// Well below the size of a store holding a progress record.
constexpr std::size_t kLimit = 64;

const std::string kPlay =
    "scene " + TestsDir() + "/Scripts/Save/SaveScene.json\ncall SaveManager SetFlag Ball\n";

std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
}

TEST(SaveDiskFull, TheLastChangesLostAtQuitAreSaidInOneLineAndTheRunExitsWith3) {
    struct Case {
        const char* name;
        std::string script;
        int status;
    };
    const Case cases[] = {
        {"a script that ran", kPlay + "print save\n", 3},
        {"a script that failed after the change", kPlay + "bogus\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempDir();
        ScriptResult r = RunScriptUnderFileSizeLimit(c.script, kLimit, {dir});
        ASSERT_NE(r.status, 128 + SIGXFSZ) << "killed by the file-size limit";
        EXPECT_EQ(r.status, c.status) << r.out << r.err;

        const std::string store = dir + "/preferences.store";
        auto errors = r.LinesStarting("error: ");
        ASSERT_EQ(errors.size(), 2u) << r.out;
        // While playing: once, and the game goes on.
        const std::string cannotSave =
            "cannot save to " + store + " (cannot write: File too large)";
        EXPECT_EQ(errors[0], "error: preferences: " + cannotSave + "; will retry");
        EXPECT_EQ(errors[1],
                  "error: preferences: quitting without the last changes: " + cannotSave);
        EXPECT_TRUE(FilesIn(dir).empty()) << "a failed write leaves no file: " << FilesIn(dir)[0];

        // With room again, nothing of the failed saves is reported at the next start.
        ScriptResult next = RunScript(kPlay, {dir});
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_TRUE(next.LinesStarting("error: ").empty()) << next.out;
        fs::remove_all(dir);
    }
}

TEST(SaveDiskFull, ARunThatChangesNothingExitsWell) {
    ScriptResult r = RunScriptUnderFileSizeLimit("print save\n", kLimit);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(r.LinesStarting("error: ").empty()) << r.out;
}

}  // namespace
