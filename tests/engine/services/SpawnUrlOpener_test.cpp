/*
 * Checks that SpawnUrlOpener passes an address to another program as one unchanged argument, and
 * that a program it cannot start gives one error line. The first test puts a fake xdg-open ahead
 * on PATH and polls for the record that script leaves. The second reads the log straight after
 * Open, so the failure has to be reported before Open returns.
 */
#include "engine/services/SpawnUrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/ScriptRun.h"

namespace {

// A stand-in xdg-open on PATH that writes how many arguments it got and each one.
struct FakeXdgOpen {
    std::string dir = MakeTempDir();
    std::string record = dir + "/record";
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    FakeXdgOpen() {
        std::string script = dir + "/xdg-open";
        // The script fills a .tmp file and renames it, so Wait cannot read a half-written record.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record
                              << ".tmp\"\nmv \"" << record << ".tmp\" \"" << record << "\"\n";
        chmod(script.c_str(), 0755);
        setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
    }
    ~FakeXdgOpen() { setenv("PATH", oldPath.c_str(), 1); }
    std::string Wait() {
        // 500 tries 10 ms apart give the script about five seconds; after that the result is
        // empty.
        for (int i = 0; i < 500; ++i) {
            std::string text = ReadAll(record);
            if (!text.empty()) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }
};

TEST(SpawnUrlOpener, HandsTheAddressToXdgOpenAsItsOneArgumentWithNoShell) {
    FakeXdgOpen fake;
    std::vector<std::string> log;
    SpawnUrlOpener opener([&log](LogLevel, std::string_view text) { log.emplace_back(text); });
    const std::string url = "https://example.org/a b?x=1&y=$(touch " + fake.dir + "/pwned);z";
    opener.Open(url);
    EXPECT_EQ(fake.Wait(), "1\n" + url + "\n");
    EXPECT_TRUE(ReadAll(fake.dir + "/pwned").empty());
    EXPECT_TRUE(log.empty());
}

TEST(SpawnUrlOpener, AMissingOpenerIsOneErrorLine) {
    std::vector<std::string> log;
    SpawnUrlOpener opener(
        [&log](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) log.emplace_back(text);
        },
        "hearthside-no-such-opener");
    opener.Open("https://example.org/");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot open https://example.org/"), std::string::npos) << log[0];
}

}  // namespace
