#include "engine/store/FileReplacer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/store/PosixFileLayer.h"
#include "support/NonRegularFiles.h"
#include "support/PowerLossFileLayer.h"
#include "support/ScriptRun.h"

namespace {

const std::string kShot = "/pictures/shot.png";

TEST(FileReplacer, ReplacesTheFileWholeAndLeavesNothingElse) {
    for (bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over an old file" : "a new file");
        std::map<std::string, std::string> files;
        if (existed) files[kShot] = "old picture";
        PowerLossFileLayer disk(files);
        std::string error;
        ASSERT_TRUE(FileReplacer(disk).Replace(kShot, "new picture", error)) << error;
        EXPECT_EQ(disk.Files(), (std::map<std::string, std::string>{{kShot, "new picture"}}));
        // Flushed before the rename, so a power loss gives the old or the new picture.
        auto after = disk.AfterPowerLoss(PowerLossFileLayer::Unflushed::Lost, true);
        EXPECT_EQ(after[kShot], "new picture");
    }
}

// A file at the temporary name is what a crash in the middle of a write left: it goes. Anything
// else there is not ours and stays; another name is used.
TEST(FileReplacer, ALeftoverTemporaryFileIsRemovedAndAnythingElseThereIsLeftAlone) {
    PowerLossFileLayer disk({{kShot + ".tmp", "half a picture"}});
    std::string error;
    ASSERT_TRUE(FileReplacer(disk).Replace(kShot, "picture", error)) << error;
    EXPECT_EQ(disk.Files(), (std::map<std::string, std::string>{{kShot, "picture"}}));

    PosixFileLayer real;
    const std::string dir = MakeTempDir();
    const std::string shot = dir + "/shot.png";
    ASSERT_TRUE(MakeNonRegularFile(NonRegularFile::Folder, shot + ".tmp"));
    const std::string before = Fingerprint(shot + ".tmp");
    ASSERT_TRUE(FileReplacer(real).Replace(shot, "picture", error)) << error;
    EXPECT_EQ(Fingerprint(shot + ".tmp"), before);
    EXPECT_EQ(Fingerprint(shot), "file holding \"picture\"");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
}

// A full disk, a file-size limit, a failing flush or close: never a success, the old file stays,
// and the temporary file is gone.
TEST(FileReplacer, AFailureAtAnyStepIsAnErrorAndLeavesTheOldFile) {
    for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
        SCOPED_TRACE(failing);
        PowerLossFileLayer disk({{kShot, "old picture"}});
        disk.failIf = [failing](const std::string& op, const std::string&) {
            return op == failing;
        };
        std::string error;
        EXPECT_FALSE(FileReplacer(disk).Replace(kShot, "new picture", error));
        EXPECT_EQ(error.rfind(kShot + " not written (", 0), 0u) << error;
        EXPECT_NE(error.find(std::string(failing) + " "), std::string::npos)
            << "the line says what failed: " << error;
        EXPECT_EQ(disk.Files(), (std::map<std::string, std::string>{{kShot, "old picture"}}));
    }
}

TEST(FileReplacerOnDisk, OnlyARegularFileIsReplacedAndAnythingElseIsLeftAsItIs) {
    PosixFileLayer disk;
    for (const auto& c : NonRegularFileCases()) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempDir();
        const std::string path = dir + "/shot.png";
        if (!MakeNonRegularFile(c.kind, path)) {
            std::filesystem::remove_all(dir);
            continue;  // a device node needs root
        }
        const std::string before = Fingerprint(path);
        std::string error;
        EXPECT_FALSE(FileReplacer(disk).Replace(path, "picture", error));
        EXPECT_EQ(error, path + " is " + c.described + ", not a regular file; left as it is");
        EXPECT_EQ(Fingerprint(path), before);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        std::filesystem::remove_all(dir);
    }
}

// A replaced picture keeps the mode the player gave the old one.
TEST(FileReplacerOnDisk, ARegularFileReplacesTheOldAndKeepsItsMode) {
    PosixFileLayer disk;
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/shot.png";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(FileReplacer(disk).Replace(path, "new", error)) << error;
    EXPECT_EQ(Fingerprint(path), "file holding \"new\"");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
