/*
 * A tiny bitmap is written as PNG to a real temporary directory and read back, then written
 * through an in-memory file layer that can fail a chosen step or count the steps taken. Together
 * the tests hold the writer to replacing a picture completely or not at all.
 */
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/PowerLossFileLayer.h"
#include "support/ScriptRun.h"

namespace {

Bitmap Red() {
    Bitmap b(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) b.At(x, y)[0] = b.At(x, y)[3] = 255;
    return b;
}

TEST(WritePng, WritesAPictureThatReadsBack) {
    const std::string dir = MakeTempDir();
    std::string error;
    ASSERT_TRUE(WritePng(dir + "/red.png", Red(), error)) << error;
    Bitmap back;
    ASSERT_TRUE(ReadPng(dir + "/red.png", back, error)) << error;
    EXPECT_EQ(back.rgba, Red().rgba);
    std::filesystem::remove_all(dir);
}

// The window's screenshot key writes through here, with no check of its own.
TEST(WritePng, EveryStepOfTheWriteIsCheckedAndAFailureLeavesTheOldPicture) {
    const std::string shot = "/shots/ScreenShot.png";
    for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
        SCOPED_TRACE(failing);
        PowerLossFileLayer disk({{shot, "old picture"}});
        // Fails the one named operation whatever path it is used on; a fresh disk for each pass
        // keeps the failures apart.
        disk.failIf = [failing](const std::string& op, const std::string&) {
            return op == failing;
        };
        std::string error;
        EXPECT_FALSE(WritePng(shot, Red(), disk, error));
        // Searching backwards from position 0 can match only at the start, so the message must
        // open with the path.
        EXPECT_EQ(error.rfind(shot + " not written (", 0), 0u) << error;
        // Comparing the whole disk also catches a leftover temporary file.
        EXPECT_EQ(disk.Files(), (std::map<std::string, std::string>{{shot, "old picture"}}));
    }
}

TEST(WritePng, ANameNotEndingInPngIsRefusedBeforeAnythingIsWritten) {
    // The last two names are the edge cases: letters without a dot, and an extension with no name
    // before it.
    for (const std::string name : {"/shots/shot.jpg", "/shots/shot", "/shots/png", "/shots/.png"}) {
        SCOPED_TRACE(name);
        PowerLossFileLayer disk;
        std::string error;
        EXPECT_FALSE(WritePng(name, Red(), disk, error));
        EXPECT_EQ(error, name + " does not end in .png; a capture is written as PNG only");
        EXPECT_EQ(disk.Steps(), 0);
    }
}

}  // namespace
