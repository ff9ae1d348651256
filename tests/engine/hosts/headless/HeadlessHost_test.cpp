#include "engine/hosts/headless/HeadlessHost.h"

#include <gtest/gtest.h>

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
