// The one test that opens a real window: under xvfb-run, the game plays the demo scene for a
// fixed number of frames with scripted taps and a capture, then quits.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/render/PngFile.h"
#include "support/ScriptRun.h"
#include "support/XvfbRun.h"

namespace {

// These runs play scenes laid out for the phone the game is drawn for, at its size.
WindowRun RunPhoneWindow(const std::vector<std::string>& args, const std::string& dir) {
    std::vector<std::string> all = {"--size", "390x844"};
    all.insert(all.end(), args.begin(), args.end());
    return RunUnderXvfb(all, dir);
}

TEST(WindowSmoke, TheDemoPlaysInAWindowWithTapsAndACapture) {
    std::string dir = MakeTempDir();
    // The demo's "One" and "Two" buttons sit at the bottom left and middle of its panel.
    std::ofstream(dir + "/taps") << "frame 5\ntap 88 776\nframe 3\ntap 195 776\nframe 3\ncapture "
                                 << dir << "/window.png\nframe 2\n";
    WindowRun r = RunPhoneWindow({"--scene", std::string(HEARTHSIDE_DEMO_DIR) + "/Demo.json",
                                  "--frames", "30", "--script", dir + "/taps", "--data", dir},
                                 dir);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("log: demo: pressed 1, total 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("log: demo: pressed 2, total 3"), std::string::npos) << r.out;

    Bitmap shot;
    std::string error;
    ASSERT_TRUE(ReadPng(dir + "/window.png", shot, error)) << error;
    EXPECT_EQ(shot.width, 390);
    EXPECT_EQ(shot.height, 844);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const std::uint8_t* p = shot.At(x, y);
            colours.insert(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    EXPECT_GT(colours.size(), 4u) << "the capture is blank";
    std::filesystem::remove_all(dir);
}

// The window plays the same script language as a headless run, through the same pointer and
// picking: both hosts give the same answers for taps that land and taps that do not.
TEST(WindowSmoke, TheWindowAndAHeadlessRunAnswerTheSameScriptAlike) {
    std::string dir = MakeTempDir();
    const std::string scene = TestsDir() + "/engine/input/TapReach.json";
    const std::string script =
        "tap /Far\nprint /Far\ntap /Open\nprint /Open\ntap /Low\ntap /UI/Button\n"
        "tap 195 347\nprint /Near\nprint scene\n";
    std::ofstream(dir + "/script") << script;
    WindowRun window =
        RunPhoneWindow({"--scene", scene, "--script", dir + "/script", "--data", dir + "/w"}, dir);
    ASSERT_EQ(window.status, 0) << window.out << window.err;
    ScriptResult headless = RunScript("scene " + scene + "\n" + script);
    ASSERT_EQ(headless.status, 0) << headless.err;

    const std::vector<std::string> answers = window.Answers();
    EXPECT_EQ(answers, headless.LinesStarting("= "));
    EXPECT_EQ(answers.at(0), "= not tappable: covered by /Near");
    std::filesystem::remove_all(dir);
}

// Clips advance in the window's own frames: the props' chest lifts its lid and the plate its
// cover, as in a headless run.
TEST(WindowSmoke, ClipsPlayOutInTheWindow) {
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/script") << "tap /UI/Right\ntap /UI/Right\ntap /Props/Chest\n"
                                      "tap /Props/Plate\nwait 1\nprint /Props/Chest\n"
                                      "print /Props/Plate\n";
    WindowRun r =
        RunPhoneWindow({"--scene", TestsDir() + "/Scripts/Gimmick/Lodge/LodgeItemUse.json",
                        "--script", dir + "/script", "--data", dir},
                       dir);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("= /Props/Chest active 1 collider 1 renderer 1 anim LidOpen 1\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("= /Props/Plate active 1 collider 1 renderer 1 state PlateOpenAnim\n"),
              std::string::npos)
        << r.out;
    std::filesystem::remove_all(dir);
}

// --frames N draws N frames and quits: the show's call takes one frame of its own, and the lamp
// comes on 0.5 s (30 frames of 1/60 s) after it, so in the 31st frame and not before.
TEST(WindowSmoke, FramesNDrawsExactlyNFrames) {
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/show") << "call DemoPanel StartShow\n";
    for (int frames : {30, 31}) {
        SCOPED_TRACE(frames);
        WindowRun r =
            RunPhoneWindow({"--scene", std::string(HEARTHSIDE_DEMO_DIR) + "/Demo.json", "--frames",
                            std::to_string(frames), "--script", dir + "/show", "--data", dir},
                           dir);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("log: demo: lamp on") != std::string::npos, frames == 31) << r.out;
    }
    std::filesystem::remove_all(dir);
}

// With neither --frames nor a script, the window plays on until the player closes it.
TEST(WindowSmoke, WithNoLimitTheWindowPlaysOn) {
    std::string dir = MakeTempDir();
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!freopen("/dev/null", "wb", stdout) || !freopen("/dev/null", "wb", stderr)) _exit(127);
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", HEARTHSIDE_BINARY,
               "--scene", HEARTHSIDE_DEMO_DIR "/Demo.json", "--data", dir.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // A window that stops by itself does so within its first frames; one that plays on is
    // still there two seconds later (a start that failed would have ended, too).
    usleep(2'000'000);
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    kill(-pid, SIGTERM);
    if (ended == 0) waitpid(pid, &status, 0);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ended, 0) << "the window quit by itself";
}

// The screenshot key in a window writes the picture of the frame it was pressed in.
TEST(WindowSmoke, TheScreenshotKeyWritesAPictureFromTheWindow) {
    std::string dir = MakeTempDir();
    std::ofstream(dir + "/Shot.json") << R"({"objects": [
      {"name": "Camera", "components": [{"class": "Camera", "isMain": true},
                                        {"class": "ScreenShotCapturer"}]}]})";
    std::ofstream(dir + "/script") << "frame 2\nkey space\nframe 2\n";
    WindowRun r = RunPhoneWindow(
        {"--scene", dir + "/Shot.json", "--script", dir + "/script", "--data", dir}, dir);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    Bitmap shot;
    std::string error;
    EXPECT_TRUE(ReadPng(dir + "/ScreenShot.png", shot, error)) << error << r.out << r.err;
    EXPECT_EQ(shot.width, 390);
    std::filesystem::remove_all(dir);
}

}  // namespace
