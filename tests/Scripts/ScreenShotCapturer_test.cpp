#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"

namespace {

// A screenshot key on a scene whose one UI mark the script can hide between captures.
const char* const kScene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}, {"class": "ScreenShotCapturer"}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Mark", "components": [{"class": "RectTransform", "stretch": true},
                                    {"class": "Image", "color": "#ff0000"}]}]}]})";

class ScreenShotKey : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = MakeTempDir();
        scene_ = data_ + "/Shot.json";
        std::ofstream(scene_) << kScene;
    }
    void TearDown() override { std::filesystem::remove_all(data_); }
    ScriptResult Run(const std::string& script) {
        return RunScript("scene " + scene_ + "\n" + script,
                         {.dataDir = data_, .extraArgs = {"--size", "64x64"}});
    }
    std::string Shot() const { return data_ + "/ScreenShot.png"; }

    std::string data_, scene_;
};

TEST_F(ScreenShotKey, SpaceWritesScreenShotPngIntoTheDataFolder) {
    ScriptResult r = Run("frame 3\nkey space\n");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_TRUE(r.LinesStarting("error: ").empty()) << r.out;
    ASSERT_TRUE(std::filesystem::exists(Shot()));
    EXPECT_GT(std::filesystem::file_size(Shot()), 50u);
}

TEST_F(ScreenShotKey, NoKeyNoCapture) {
    ScriptResult r = Run("frame 30\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Shot()));
}

TEST_F(ScreenShotKey, ASecondPressReplacesTheFirstCapture) {
    ASSERT_EQ(Run("key space\n").status, 0);
    std::string first = ReadAll(Shot());
    ScriptResult r = Run("call /UI/Mark SetActive 0\nkey space\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string second = ReadAll(Shot());
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::filesystem::exists(Shot() + ".tmp"));
}

}  // namespace
