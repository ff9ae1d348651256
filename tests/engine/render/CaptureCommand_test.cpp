/*
 * Runs the game on small scripts that load a scene and capture it, then judges the result by exit
 * status, output and the files left behind. A good capture is read back as a PNG and checked for
 * size and a few pixels. For the refusals and the failed write, a fingerprint of the folder taken
 * before the run must match the one taken after, so an error may leave no trace. Each test works
 * in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "support/FileSizeLimitRun.h"
#include "support/NonRegularFiles.h"
#include "support/ScriptRun.h"

namespace {

// A red mark in the top left corner of an otherwise empty screen.
const char* const kMarkScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Mark", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [50, 40]},
                                    {"class": "Image", "color": "#ff0000"}]}]}]})";

// The folder must exist already. The temporary stream is closed before the path is returned, so
// the game, a separate process, reads a complete file.
std::string WriteScene(const std::string& dir) {
    std::string path = dir + "/Mark.json";
    std::ofstream(path) << kMarkScene;
    return path;
}

TEST(CaptureCommand, WritesAPngOfTheCurrentViewAtTheGivenSize) {
    std::string dir = MakeTempDir();
    std::string file = dir + "/shot.png";
    ScriptResult r = RunScript("scene " + WriteScene(dir) + "\ncapture " + file + "\n",
                               {.extraArgs = {"--size", "200x300"}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "), std::vector<std::string>{"= captured " + file});
    Bitmap png;
    std::string error;
    ASSERT_TRUE(ReadPng(file, png, error)) << error;
    EXPECT_EQ(png.width, 200);
    EXPECT_EQ(png.height, 300);
    // Index 0 is the red channel and y counts down from the top, so (10, 10) falls inside the
    // mark.
    EXPECT_EQ(png.At(10, 10)[0], 255);    // the mark, top left
    EXPECT_LT(png.At(100, 150)[0], 100);  // the empty middle
    std::filesystem::remove_all(dir);
}

TEST(CaptureCommand, DefaultsToAPhoneScreen) {
    std::string dir = MakeTempDir();
    std::string file = dir + "/shot.png";
    ScriptResult r = RunScript("scene " + WriteScene(dir) + "\ncapture " + file + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Bitmap png;
    std::string error;
    ASSERT_TRUE(ReadPng(file, png, error)) << error;
    EXPECT_EQ(png.width, 390);
    EXPECT_EQ(png.height, 844);
    std::filesystem::remove_all(dir);
}

TEST(CaptureCommand, AFileThatCannotBeWrittenIsAScriptError) {
    std::string dir = MakeTempDir();
    // The capture is the second line of the script, hence "script:2" in the error.
    ScriptResult r =
        RunScript("scene " + WriteScene(dir) + "\ncapture " + dir + "/no/such/folder/shot.png\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script:2: capture failed"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

// The capture replaces a regular file or makes a new one, and nothing else: whatever else
// stands at the name is refused with one line and left exactly as it was.
TEST(CaptureCommand, OnlyARegularPngFileIsWrittenAndAnythingElseIsLeftAsItIs) {
    struct Target {
        std::string name;
        std::string file;  // in the temporary folder
        // When empty, the test puts an ordinary text file at the name instead.
        std::optional<NonRegularFile> special;
        std::string message;  // after the path
    };
    // In the second case the path contains ".png" but the file itself is inside.txt, so only the
    // end of the whole path may decide.
    std::vector<Target> targets = {
        {"a name not ending in .png", "shot.jpg", std::nullopt,
         " does not end in .png; a capture is written as PNG only"},
        {"a regular file named .png only by its folder", "shot.png/inside.txt", std::nullopt,
         " does not end in .png; a capture is written as PNG only"},
    };
    // These targets are all named shot.png, so they pass the check of the ending and are refused
    // for what they are.
    for (const auto& c : NonRegularFileCases())
        targets.push_back(
            {c.name, "shot.png", c.kind,
             std::string(" is ") + c.described + ", not a regular file; left as it is"});
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        const std::string dir = MakeTempDir();
        const std::string scene = WriteScene(dir);
        const std::string path = dir + "/" + t.file;
        if (t.special && !MakeNonRegularFile(*t.special, path)) {
            std::filesystem::remove_all(dir);
            continue;  // a device node needs root
        }
        if (!t.special) {
            // Makes the folder shot.png for the nested case; for shot.jpg the parent is the
            // temporary folder, which exists, and nothing happens.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path) << "not a picture";
        }
        // Taken once the scene and the target are in place, so that a difference can only come
        // from the capture.
        const std::string before = Fingerprint(dir);
        ScriptResult r = RunScript("scene " + scene + "\ncapture " + path + "\n",
                                   {.extraArgs = {"--size", "64x64"}});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "script:2: capture failed: " + path + t.message + "\n");
        EXPECT_TRUE(r.LinesStarting("= ").empty()) << r.out;
        EXPECT_EQ(Fingerprint(dir), before) << "nothing in the folder changed";
        std::filesystem::remove_all(dir);
    }
}

// A full disk, or here a file-size limit, fails the write partway: an error, not a capture.
TEST(CaptureCommand, AWriteThatFailsPartwayIsAScriptErrorAndLeavesTheOldPicture) {
    const std::string dir = MakeTempDir();
    const std::string scene = WriteScene(dir);
    const std::string file = dir + "/shot.png";
    // Stands for an earlier picture; its content need not be a PNG, since only its survival is
    // checked.
    std::ofstream(file) << "old";
    const std::string before = Fingerprint(dir);
    ScriptResult r = RunScriptUnderFileSizeLimit("scene " + scene + "\ncapture " + file + "\n", 100,
                                                 {.extraArgs = {"--size", "64x64"}});
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.err, "script:2: capture failed: " + file +
                         " not written (cannot write: File too large)\n");
    EXPECT_TRUE(r.LinesStarting("= ").empty()) << r.out;
    // Equal fingerprints mean that the old file kept its content and no half-written one was left
    // beside it.
    EXPECT_EQ(Fingerprint(dir), before);
    std::filesystem::remove_all(dir);
}

}  // namespace
