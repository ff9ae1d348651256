// The window's size under xvfb-run: it opens at the largest upright size that fits the screen,
// the layout follows a resize to the window's new edges, the size is kept for the next run, and
// F11 fills the screen and gives the window back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "support/ScriptRun.h"
#include "support/XvfbRun.h"

namespace {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool ui = false;
};

// The rectangles of a `print tappable` answer, by path.
std::map<std::string, Rect> Tappable(const std::vector<std::string>& answers) {
    static const std::regex line(R"(^= (\S+) (-?[\d.]+),(-?[\d.]+) ([\d.]+)x([\d.]+) (ui|world)$)");
    std::map<std::string, Rect> out;
    for (const std::string& a : answers) {
        std::smatch m;
        if (!std::regex_match(a, m, line)) continue;
        out[m[1]] = {std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5]),
                     m[6] == "ui"};
    }
    return out;
}

// Every UI target lies wholly inside the window, and every world target's middle is in it
// (a tap there lands): nothing a player needs falls off the edge.
void ExpectInside(const std::map<std::string, Rect>& targets, float w, float h) {
    for (const auto& [path, r] : targets) {
        if (r.ui) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h)
                << path << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " in " << w
                << "x" << h;
        } else {
            EXPECT_TRUE(r.x + r.w / 2 >= 0 && r.x + r.w / 2 <= w && r.y + r.h / 2 >= 0 &&
                        r.y + r.h / 2 <= h)
                << path << " is seen off the window";
        }
    }
}

class WindowSize : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The lodge in a window on a screen of that size, playing `script`, with this test's
    // data folder (so what one run keeps, the next finds).
    WindowRun Play(const std::string& script, const std::string& screen = "1366x768",
                   std::vector<std::string> extra = {}) {
        std::ofstream(dir_ + "/script") << script;
        std::vector<std::string> args = {"--scene",        "Main",   "--script",
                                         dir_ + "/script", "--data", dir_ + "/data"};
        args.insert(args.end(), extra.begin(), extra.end());
        WindowRun run = RunUnderXvfb(args, dir_, screen);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        return run;
    }

    std::string dir_ = MakeTempDir();
};

const char* kCloseHowTo = "tap /Menu/HowTo/Close\n";

TEST_F(WindowSize, OnA1366x768ScreenItOpensAsTallAsTheScreenAndEverythingIsOnIt) {
    WindowRun run = Play(std::string(kCloseHowTo) + "print window\nprint tappable\n");
    const std::vector<std::string> answers = run.Answers();
    ASSERT_FALSE(answers.empty()) << run.out << run.err;
    // 768 dp tall (Xvfb has no window manager, so no frame and no panel), and 390:844 wide.
    EXPECT_EQ(answers.front(), "= window 354x768 windowed");
    const auto targets = Tappable(answers);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_TRUE(targets.count("/UI/ItemBox/Slot" + std::to_string(slot))) << slot;
    for (const char* button : {"/UI/Left", "/UI/Right", "/Menu/MenuButton", "/Menu/HintButton"})
        EXPECT_TRUE(targets.count(button)) << button;
    ExpectInside(targets, 354, 768);
}

TEST_F(WindowSize, TheLayoutFollowsAResizeAndTheNextRunOpensAtTheSizeLeft) {
    WindowRun first = Play(std::string(kCloseHowTo) +
                           "print tappable\nwindow 480x640\nprint window\nprint tappable\n");
    const std::vector<std::string> answers = first.Answers();
    const auto end = std::find(answers.begin(), answers.end(), "= window 480x640 windowed");
    ASSERT_NE(end, answers.end()) << first.out << first.err;
    const auto before = Tappable({answers.begin(), end});
    const auto after = Tappable({end, answers.end()});
    ASSERT_TRUE(before.count("/UI/Right") && after.count("/UI/Right")) << first.out;
    ASSERT_TRUE(before.count("/UI/ItemBox/Slot9") && after.count("/UI/ItemBox/Slot9"));
    // Wider and shorter: the right arrow went right with the right edge, and the item box up
    // with the bottom edge.
    EXPECT_GT(after.at("/UI/Right").x, before.at("/UI/Right").x + 60);
    EXPECT_LT(after.at("/UI/ItemBox/Slot9").y, before.at("/UI/ItemBox/Slot9").y - 60);
    ExpectInside(after, 480, 640);

    EXPECT_EQ(Play("print window\n").Answers(),
              std::vector<std::string>{"= window 480x640 windowed"});
    // A run at --size is a script's window, not the player's: it opens as asked and leaves the
    // remembered size alone.
    EXPECT_EQ(Play("print window\nwindow 300x500\n", "1366x768", {"--size", "390x600"}).Answers(),
              std::vector<std::string>{"= window 390x600 windowed"});
    EXPECT_EQ(Play("print window\n").Answers(),
              std::vector<std::string>{"= window 480x640 windowed"});
    // On a screen the remembered size no longer fits, the window fits the screen again.
    EXPECT_EQ(Play("print window\n", "1024x600").Answers(),
              std::vector<std::string>{"= window 277x600 windowed"});
}

TEST_F(WindowSize, F11FillsTheScreenAndBackFromTheBareRingLeavesFullScreenFirst) {
    WindowRun run = Play(std::string(kCloseHowTo) +
                         "key f11\nprint window\nprint tappable\nkey back\nprint window\n"
                         "key f11\nkey f11\nprint window\nkey back\nprint window\n");
    const std::vector<std::string> answers = run.Answers();
    ASSERT_GE(answers.size(), 2u) << run.out << run.err;
    EXPECT_EQ(answers.front(), "= window 1366x768 full screen");
    const auto targets = Tappable(answers);
    EXPECT_TRUE(targets.count("/UI/ItemBox/Slot9"));
    ExpectInside(targets, 1366, 768);
    const std::vector<std::string> tail(answers.end() - 4, answers.end());
    // The window comes back at its size; the second back closes it, and the script stops there
    // (its last line is not played).
    EXPECT_EQ(tail, (std::vector<std::string>{"= back leaves", "= window 354x768 windowed",
                                              "= window 354x768 windowed", "= back leaves"}));

    // Full screen has no window size to set: a script that asks for one is told why.
    std::ofstream(dir_ + "/full") << "key f11\nwindow 300x500\n";
    const WindowRun full =
        RunUnderXvfb({"--scene", "Main", "--script", dir_ + "/full", "--data", dir_ + "/data"},
                     dir_, "1366x768");
    EXPECT_NE(full.status, 0) << full.out;  // 2, or xvfb-run's own 5 when its clean-up trips
    EXPECT_NE(full.err.find("the window is full screen"), std::string::npos) << full.err;
}

}  // namespace
