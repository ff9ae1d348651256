// A script sees clips play out on game time: `print SELECTOR` names the clip of an object's
// Animation with the seconds played of it, and the state of its Animator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

const char* const kScene = R"({
  "clips": {
    "LidOpen": {"tracks": [{"path": "Lid", "property": "rotation", "ease": "inOut",
                            "keys": [[0, [0, 0, 0]], [1.5, [-100, 0, 0]]]}]},
    "Shut": {"tracks": [{"path": "Top", "property": "position", "keys": [[0, [0, 0, 0]]]}]},
    "Opening": {"tracks": [{"path": "Top", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [1, 0, 0]]]}]}
  },
  "objects": [
    {"name": "Camera", "position": [0, 0, -5], "components": [{"class": "Camera", "isMain": true}]},
    {"name": "Chest", "components": [{"class": "Animation", "clip": "LidOpen"}],
     "children": [{"name": "Lid"}]},
    {"name": "Plate", "components": [{"class": "Animator", "startState": "Shut", "states": [
        {"name": "Shut", "clip": "Shut"}, {"name": "PlateOpenAnim", "clip": "Opening"}]}],
     "children": [{"name": "Top"}]}
  ]})";

TEST(PrintAnimation, TheClipAndItsTimeAndTheStateShowAsTheyPlayOut) {
    const std::string dir = MakeTempDir();
    const std::string scene = dir + "/Props.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script loads it.
    std::ofstream(scene) << kScene;
    ScriptResult r =
        RunScript("scene " + scene +
                  "\nprint /Chest\nprint /Plate\n"
                  "call /Chest Play\nwait 0.5\nprint /Chest\n"
                  "call /Chest Stop\nwait 2\nprint /Chest\n"
                  "call /Chest Play\nwait 2\nprint /Chest\n"
                  "call /Plate Play PlateOpenAnim\nprint /Plate\nwait 1\nprint /Plate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole list is compared, so a print added to the script needs its line here, in order.
    // Stop holds the Chest at 0.5 through the 2 seconds that follow. The second Play then has 2
    // seconds for a 1.5 second clip, so the time stays at the end, 1.5. The Plate still reports
    // PlateOpenAnim a second after Play, past the end of its clip.
    EXPECT_EQ(r.LinesStarting("= "),
              (std::vector<std::string>{
                  "= /Chest active 1 collider - renderer - anim LidOpen 0",
                  "= /Plate active 1 collider - renderer - state Shut",
                  "= /Chest active 1 collider - renderer - anim LidOpen 0.5",
                  "= /Chest active 1 collider - renderer - anim LidOpen 0.5",
                  "= /Chest active 1 collider - renderer - anim LidOpen 1.5",
                  "= /Plate active 1 collider - renderer - state PlateOpenAnim",
                  "= /Plate active 1 collider - renderer - state PlateOpenAnim",
              }));
    std::filesystem::remove_all(dir);
}

// Game time moves by whole frames of a sixtieth of a second: none at all for frame 0 and wait 0,
// however often they come.
TEST(PrintAnimation, FrameZeroAndWaitZeroLetNoTimePass) {
    const std::string dir = MakeTempDir();
    const std::string scene = dir + "/Props.json";
    std::ofstream(scene) << kScene;
    ScriptResult r = RunScript("scene " + scene +
                               "\ncall /Chest Play\nframe 0\nwait 0\nframe 0\nprint /Chest\n"
                               "frame 3\nprint /Chest\nwait 0\nwait 0.25\nprint /Chest\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The zero steps leave 0; three frames give 3/60 = 0.05; 0.25 seconds adds 15 frames, and
    // 18/60 = 0.3.
    EXPECT_EQ(r.LinesStarting("= "),
              (std::vector<std::string>{
                  "= /Chest active 1 collider - renderer - anim LidOpen 0",
                  "= /Chest active 1 collider - renderer - anim LidOpen 0.05",
                  "= /Chest active 1 collider - renderer - anim LidOpen 0.3",
              }));
    std::filesystem::remove_all(dir);
}

}  // namespace
