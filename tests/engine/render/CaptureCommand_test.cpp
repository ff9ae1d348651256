#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PngFile.h"
#include "support/ScriptRun.h"

namespace {

// A red mark in the top left corner of an otherwise empty screen.
const char* const kMarkScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Mark", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [50, 40]},
                                    {"class": "Image", "color": "#ff0000"}]}]}]})";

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
    ScriptResult r =
        RunScript("scene " + WriteScene(dir) + "\ncapture " + dir + "/no/such/folder/shot.png\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("script:2: capture failed"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

}  // namespace
