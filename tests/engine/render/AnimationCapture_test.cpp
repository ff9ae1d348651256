// A clip played by a script shows in what is drawn: a chest's lid swings up on its hinge, and
// the offscreen capture sees the gem it covered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PngFile.h"
#include "support/ScriptRun.h"

namespace {

// Seen from the front and above: a brown chest, a gold gem on it and a red lid over the gem,
// hinged at the back edge; the clip turns the hinge up by 110 degrees.
const char* const kChest = R"({
  "clips": {"LidOpen": {"tracks": [{"path": "Hinge", "property": "rotation", "ease": "out",
                                    "keys": [[0, [0, 0, 0]], [1, [110, 0, 0]]]}]}},
  "objects": [
    {"name": "Camera", "position": [0, 3, -5], "rotation": [30, 0, 0],
     "components": [{"class": "Camera", "scaleWithScreen": false, "isMain": true, "fieldOfView": 50}]},
    {"name": "Chest", "components": [{"class": "MeshRenderer", "size": [2, 1, 2], "color": "#6b4a2b"},
                                     {"class": "Animation", "clip": "LidOpen"}],
     "children": [
       {"name": "Gem", "position": [0, 0.55, 0],
        "components": [{"class": "MeshRenderer", "size": [0.6, 0.1, 0.6], "color": "#e0c020"}]},
       {"name": "Hinge", "position": [0, 0.5, 1], "children": [
         {"name": "Lid", "position": [0, 0.08, -1],
          "components": [{"class": "MeshRenderer", "size": [2.1, 0.16, 2.1], "color": "#c03030"}]}]}]}
  ]})";

bool Reddish(const std::uint8_t* p) {
    return p[0] > 120 && p[1] < 80 && p[2] < 80;
}
bool Golden(const std::uint8_t* p) {
    return p[0] > 150 && p[1] > 120 && p[2] < 80;
}

TEST(AnimationCapture, ALidIsSeenClosedBeforeItsClipAndOpenAfter) {
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/Chest.json") << kChest;
    ScriptResult r =
        RunScript("scene " + dir + "/Chest.json\ncapture " + dir +
                      "/before.png\ncall /Chest Play\nwait 1\ncapture " + dir + "/after.png\n",
                  {.extraArgs = {"--size", "200x200"}});
    ASSERT_EQ(r.status, 0) << r.err;
    Bitmap before, after;
    std::string error;
    ASSERT_TRUE(ReadPng(dir + "/before.png", before, error)) << error;
    ASSERT_TRUE(ReadPng(dir + "/after.png", after, error)) << error;
    // Where the gem lies: under the lid at first, then in sight.
    EXPECT_TRUE(Reddish(before.At(100, 85)));
    EXPECT_TRUE(Golden(after.At(100, 85)));
    // Above the chest: empty at first, then the raised lid.
    EXPECT_FALSE(Reddish(before.At(100, 20)));
    EXPECT_TRUE(Reddish(after.At(100, 20)));
    std::filesystem::remove_all(dir);
}

}  // namespace
