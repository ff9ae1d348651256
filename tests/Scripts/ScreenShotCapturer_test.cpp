#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/NonRegularFiles.h"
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

// Whatever is in place of ScreenShot.png that is not a regular file, or a name the game was
// given that is not a PNG name, is refused with one error line and left exactly as it was.
TEST_F(ScreenShotKey, OnlyARegularPngFileIsWrittenAndAnythingElseIsLeftAsItIs) {
    const std::string failed = "error: screen capture to ";
    for (const auto& c : NonRegularFileCases()) {
        SCOPED_TRACE(c.name);
        if (!MakeNonRegularFile(c.kind, Shot())) continue;  // a device node needs root
        const std::string before = Fingerprint(data_);
        ScriptResult r = Run("key space\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.LinesStarting("error: "),
                  std::vector<std::string>{failed + "ScreenShot.png failed: " + Shot() + " is " +
                                           c.described + ", not a regular file; left as it is"});
        EXPECT_EQ(Fingerprint(data_), before);
        std::filesystem::remove_all(Shot());
        std::filesystem::remove_all(Shot() + ".target");
    }
    ScriptResult r = Run("call /Camera CaptureScreenShot shot.jpg\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("error: "),
              std::vector<std::string>{failed + "shot.jpg failed: " + data_ +
                                       "/shot.jpg does not end in .png; a capture is written as "
                                       "PNG only"});
    EXPECT_FALSE(std::filesystem::exists(data_ + "/shot.jpg"));
}

// The picture is the player's: it keeps the mode of the one it replaces (0644 when new), and
// a temporary file a crash left behind is cleared by the next capture.
TEST_F(ScreenShotKey, APictureKeepsItsModeAndAStaleTemporaryFileIsCleared) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Run("key space\n").status, 0);
    EXPECT_EQ(fs::status(Shot()).permissions() & fs::perms::all, fs::perms(0644));
    fs::permissions(Shot(), fs::perms(0640), fs::perm_options::replace);
    std::ofstream(Shot() + ".tmp") << "half a picture";
    ScriptResult r = Run("call /UI/Mark SetActive 0\nkey space\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.LinesStarting("error: ").empty()) << r.out;
    EXPECT_EQ(fs::status(Shot()).permissions() & fs::perms::all, fs::perms(0640));
    for (const auto& entry : fs::directory_iterator(data_))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// Each key command is a press of its own: two in a row are two captures (each refused here,
// where a folder stands at the name, with one error line each).
TEST_F(ScreenShotKey, EachKeyCommandIsAPressOfItsOwn) {
    std::filesystem::create_directory(Shot());
    ScriptResult r = Run("key space\nkey space\nframe 2\nkey space\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("error: screen capture to ScreenShot.png failed: ").size(), 3u)
        << r.out;
}

// A binding names a file in the data folder, never a path out of it.
TEST(ScreenShotPath, ABindingWithAPathIsALoadError) {
    const std::string dir = MakeTempDir();
    for (const char* name : {"../outside.png", "/tmp/outside.png", "shots/a.png", ".."}) {
        SCOPED_TRACE(name);
        std::ofstream(dir + "/Bad.json", std::ios::trunc)
            << R"({"objects": [{"name": "Shot", "components": [{"class": "ScreenShotCapturer"},
               {"class": "Clickable", "onClick": [{"target": "/Shot",
                 "call": "ScreenShotCapturer.CaptureScreenShot", "arg": ")"
            << name << R"("}]}]}]})";
        ScriptResult r = RunBinary({"--check", dir + "/Bad.json"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(std::string("\"") + name + "\" is not a file name in the data folder"),
                  std::string::npos)
            << r.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
