#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"

namespace {

// A camera looking along +x and a camera-drawn canvas holding a box 5 m ahead along its own
// +z. Where the canvas follows its camera, the box stands in front of the camera; where it does
// not, it stays at world (0, 0, 5), beside the camera's view.
std::string Scene(bool follows) {
    return std::string(R"({"objects": [
  {"name": "Camera", "rotation": [0, 90, 0], "components": [{"class": "Camera", "isMain": true}]},
  {"name": "Zoom", "components": [{"class": "Canvas", "renderCamera": "/Camera"})") +
           (follows ? R"(, {"class": "CanvasFollowsCamera"})" : "") + R"(],
   "children": [{"name": "Item", "position": [0, 0, 5], "components": [
     {"class": "BoxCollider", "size": [1, 1, 1]},
     {"class": "Clickable", "onClick": [{"target": "/Zoom/Item", "call": "GameObject.SetActive", "arg": false}]}]}]}
]})";
}

std::vector<std::string> Play(bool follows, const std::string& script) {
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/scene.json") << Scene(follows);
    ScriptResult r = RunScript("scene " + dir + "/scene.json\n" + script);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.LinesStarting("= ");
}

TEST(CanvasFollowsCamera, TheCanvasItemStandsInFrontOfTheCameraThatDrawsIt) {
    const std::string turned = "frame\ntap /Zoom/Item\nprint /Zoom/Item\n";
    EXPECT_EQ(Play(true, turned),
              std::vector<std::string>{"= /Zoom/Item active 0 collider 1 renderer -"});
    EXPECT_EQ(Play(false, turned),
              (std::vector<std::string>{"= not tappable: not in view",
                                        "= /Zoom/Item active 1 collider 1 renderer -"}));
}

}  // namespace
