#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"

namespace {

// A camera looking along +x (with that field of view) and a camera-drawn canvas holding a flat
// box 5 m ahead along its own +z. Where the canvas follows its camera, the box stands in front
// of the camera; where it does not, it stays at world (0, 0, 5), beside the camera's view.
// `follows` is the follower's fields, if it has one.
std::string Scene(const char* follows, int fieldOfView = 60) {
    return std::string(R"({"objects": [
  {"name": "Camera", "rotation": [0, 90, 0], "components": [{"class": "Camera", "isMain": true, "fieldOfView": )") +
           std::to_string(fieldOfView) + R"(}]},
  {"name": "Zoom", "components": [{"class": "Canvas", "renderCamera": "/Camera"})" +
           (follows ? std::string(R"(, {"class": "CanvasFollowsCamera")") + follows + "}" : "") +
           R"(],
   "children": [{"name": "Item", "position": [0, 0, 5], "components": [
     {"class": "BoxCollider", "size": [1, 1, 0.01]},
     {"class": "Clickable", "onClick": [{"target": "/Zoom/Item", "call": "GameObject.SetActive", "arg": false}]}]}]}
]})";
}

std::vector<std::string> Play(const std::string& scene, const std::string& script) {
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/scene.json") << scene;
    ScriptResult r = RunScript("scene " + dir + "/scene.json\n" + script);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.LinesStarting("= ");
}

TEST(CanvasFollowsCamera, TheCanvasItemStandsInFrontOfTheCameraThatDrawsIt) {
    const std::string turned = "frame\ntap /Zoom/Item\nprint /Zoom/Item\n";
    EXPECT_EQ(Play(Scene(""), turned),
              std::vector<std::string>{"= /Zoom/Item active 0 collider 1 renderer -"});
    EXPECT_EQ(Play(Scene(nullptr), turned),
              (std::vector<std::string>{"= not tappable: not in view",
                                        "= /Zoom/Item active 1 collider 1 renderer -"}));
}

// The box is sized for a camera of 60 degrees: through a narrower or a wider one, the canvas
// keeps it the size on screen that one gives it (5 m ahead, 1 m across: 148 dp on the
// reference), unless the follower is told no field of view, when it is the camera's own.
TEST(CanvasFollowsCamera, TheCanvasItemKeepsItsSizeOnScreenThroughEveryFieldOfView) {
    const std::string seen = "frame\nprint tappable\n";
    const std::string sized = R"(, "fieldOfView": 60, "depth": 5)";
    const std::string reference = Play(Scene(sized.c_str()), seen).at(1);
    EXPECT_NE(reference.find(" 146x146 world"), std::string::npos) << reference;
    for (int fieldOfView : {30, 45, 90})
        EXPECT_EQ(Play(Scene(sized.c_str(), fieldOfView), seen).at(1), reference) << fieldOfView;
    const std::string narrow = Play(Scene("", 30), seen).at(1);
    EXPECT_EQ(narrow.find(" 146x146 "), std::string::npos) << narrow;
}

}  // namespace
