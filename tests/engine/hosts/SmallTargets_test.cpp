#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

// A speck far from the main camera, large in the close-up's view; a wide plank that is thin
// in one direction only; a button too small in any view; and a speck under that button, which
// no finger reaches and so is no one's target.
const char* const kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -6], "components": [{"class": "Camera", "isMain": true}]},
  {"name": "CloseUp", "active": false, "position": [0, -0.42, -0.4],
   "components": [{"class": "Camera", "depth": 1}]},
  {"name": "Speck", "position": [0, -0.5, 0],
   "components": [{"class": "BoxCollider", "size": [0.08, 0.08, 0.08]},
    {"class": "Clickable", "onClick": [{"target": "/Speck", "call": "GameObject.SetActive", "arg": true}]}]},
  {"name": "Covered", "components": [{"class": "BoxCollider", "size": [0.08, 0.08, 0.08]},
    {"class": "Clickable", "onClick": [{"target": "/Covered", "call": "GameObject.SetActive", "arg": true}]}]},
  {"name": "Plank", "position": [0, -1.5, 0],
   "components": [{"class": "BoxCollider", "size": [3, 0.02, 0.02]},
    {"class": "Clickable", "onClick": [{"target": "/Plank", "call": "GameObject.SetActive", "arg": true}]}]},
  {"name": "UI", "components": [{"class": "Canvas"}], "children": [
    {"name": "Dot", "components": [
      {"class": "RectTransform", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [30, 60]},
      {"class": "Image", "color": "#ff0000"},
      {"class": "Clickable", "onClick": [{"target": "/UI/Dot", "call": "GameObject.SetActive", "arg": true}]}]}]}]})";

class SmallTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeTempDir();
        scene_ = dir_ + "/Small.json";
        std::ofstream(scene_) << kScene;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    std::string dir_, scene_;
};

// --check warns of each small target as every camera of the scene shows it: the speck only
// from afar, the plank from the main camera (the close-up does not see it), the button from both.
TEST_F(SmallTargets, CheckWarnsForEachCamera) {
    ScriptResult r = RunBinary({"--check", scene_});
    EXPECT_EQ(r.status, 0) << r.err;  // a warning, not an error
    std::vector<std::string> seen;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
        const std::string start = "warning: " + scene_ + ": tap target ";
        ASSERT_EQ(line.rfind(start, 0), 0u) << line;
        const auto is = line.find(" is "), as = line.find(" (under 48 dp) as ");
        ASSERT_NE(as, std::string::npos) << line;
        seen.push_back(line.substr(start.size(), is - start.size()) + " " +
                       line.substr(as + 18, line.size() - as - 18 - 9));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"/UI/Dot /Camera", "/Speck /Camera", "/Plank /Camera",
                                              "/UI/Dot /CloseUp"}));
    EXPECT_NE(r.err.find("/UI/Dot is 30x60 dp on screen"), std::string::npos);
}

// Headless, a scene's small targets are said once, as the view camera shows them.
TEST_F(SmallTargets, HeadlessWarnsOncePerScene) {
    ScriptResult r = RunScript("scene " + scene_ + "\nframe 3\nprint scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "warning: tap target /Speck is "), 1) << r.err;
    EXPECT_EQ(Count(r.err, "warning: tap target /Plank is "), 1) << r.err;
    EXPECT_EQ(Count(r.err, "warning: tap target /UI/Dot is 30x60 dp on screen (under 48 dp)\n"), 1)
        << r.err;
    EXPECT_EQ(Count(r.err, "\n"), 3) << r.err;
    EXPECT_EQ(RunScript("scene Demo\nframe 3\n").err, "") << "the demo's targets are all large";
}

}  // namespace
