#include "engine/store/PosixFileLayer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/NonRegularFiles.h"
#include "support/ScriptRun.h"

namespace {

// The store's file and its temporary file may be anything a player (or a prank) put there.
// Reading never waits on a FIFO, creating never follows a link or writes into a device, and
// whatever stands there is left as it is.
TEST(PosixFileLayer, NamesThatAreNotRegularFilesAreRefusedAndLeftAsTheyAre) {
    PosixFileLayer disk;
    for (const auto& c : NonRegularFileCases()) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempDir();
        const std::string path = dir + "/preferences.store";
        if (!MakeNonRegularFile(c.kind, path)) {
            std::filesystem::remove_all(dir);
            continue;  // a device node needs root
        }
        const std::string before = Fingerprint(path);
        std::string out, error;
        if (c.kind != NonRegularFile::SymbolicLink) {  // a link to a good store file is read
            EXPECT_EQ(disk.ReadFile(path, 1024, out, error), FileLayer::ReadResult::Failed);
            EXPECT_EQ(error, path + " is " + c.described + ", not a regular file");
        }
        EXPECT_EQ(disk.Create(path, error), -1);
        EXPECT_NE(error.find(c.described), std::string::npos) << error;
        EXPECT_EQ(disk.CreateNew(path, error), -1);
        EXPECT_EQ(Fingerprint(path), before);
        std::filesystem::remove_all(dir);
    }
}

TEST(PosixFileLayer, CreateEmptiesARegularFileAndCreateNewRefusesIt) {
    PosixFileLayer disk;
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/f";
    std::ofstream(path) << "old";
    std::string error;
    EXPECT_EQ(disk.CreateNew(path, error), -1);
    EXPECT_EQ(ReadAll(path), "old");
    int file = disk.Create(path, error);
    ASSERT_GE(file, 0) << error;
    ASSERT_TRUE(disk.Write(file, "new", error)) << error;
    ASSERT_TRUE(disk.Close(file, error)) << error;
    EXPECT_EQ(ReadAll(path), "new");
    ASSERT_TRUE(disk.Remove(path, error)) << error;
    EXPECT_EQ(disk.KindOf(path), FileLayer::Kind::Missing);
    EXPECT_FALSE(disk.Remove(path, error));
    std::filesystem::remove_all(dir);
}

// Each step of a save that the disk refuses is a failure that says what and why, never a success;
// and a write of any size, one byte too, is written whole.
TEST(PosixFileLayer, EveryStepTheDiskRefusesFailsSayingWhy) {
    PosixFileLayer disk;
    const std::string dir = MakeTempDir();
    std::string error;
    for (const std::string& bytes :
         {std::string("x"), std::string(), std::string("two\nlines"), std::string(100000, 'y')}) {
        const int file = disk.Create(dir + "/written", error);
        ASSERT_GE(file, 0) << error;
        EXPECT_TRUE(disk.Write(file, bytes, error)) << bytes.size() << ": " << error;
        ASSERT_TRUE(disk.Close(file, error)) << error;
        EXPECT_EQ(ReadAll(dir + "/written"), bytes);
    }

    EXPECT_FALSE(disk.Rename(dir + "/missing", dir + "/to", error));
    EXPECT_EQ(error,
              "cannot rename " + dir + "/missing to " + dir + "/to: No such file or directory");
    EXPECT_FALSE(disk.Rename(dir + "/written", dir + "/no/such/folder", error));
    EXPECT_EQ(ReadAll(dir + "/written"), std::string(100000, 'y')) << "left where it was";

    const int readOnly = ::open((dir + "/written").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(readOnly, 0);
    EXPECT_FALSE(disk.Write(readOnly, "z", error));
    EXPECT_EQ(error, "cannot write: Bad file descriptor");
    ::close(readOnly);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_FALSE(disk.Sync(pipeEnds[1], error));
    EXPECT_EQ(error, "cannot flush: Invalid argument");
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_FALSE(disk.Close(pipeEnds[1], error));
    EXPECT_EQ(error, "cannot close: Bad file descriptor");
    std::filesystem::remove_all(dir);
}

// A folder flush that cannot be made is a failure the store can report, never a success.
TEST(PosixFileLayer, AFolderFlushFailsForWhatIsNotAFolder) {
    PosixFileLayer disk;
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/file") << "x";
    std::string error;
    EXPECT_TRUE(disk.SyncFolder(dir, error)) << error;
    for (const std::string& bad : {dir + "/missing", dir + "/file"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(disk.SyncFolder(bad, error));
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
