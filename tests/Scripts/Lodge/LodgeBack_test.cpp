// The back gesture in the lodge's own screens, played by a player's taps: it closes what is on
// top (a dialog, an advertisement, the rating dialog, then the zoom view, then a close-up) one
// layer at a time, and only at the ring with nothing open does it leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScriptRun.h"

namespace {

const std::string kClogButton = "tap /LivingHearth/Entrance/ClogBox/Front/CloseUp/Buttons/Button";

// From the ring, into the clog box's close-up at the entrance, its arrows entered, and the ball
// it gives taken: the player stands in the close-up with the ball in slot 0.
std::string BallInTheCloseUp() {
    std::string s =
        "tap /UI/Left\n"
        "tap /LivingHearth/Entrance/ClogZoom\n"
        "tap /LivingHearth/Entrance/ClogBox/Front\n";
    for (int button : {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4})
        s += kClogButton + std::to_string(button) + "\n";
    return s + "wait 1\ntap /LivingHearth/Entrance/ClogBox/Ball\n";
}

std::string Active(const std::string& path, bool active) {
    return "= " + path + " active " + (active ? "1" : "0") + " collider - renderer 1 picture ";
}

// The answers of a run with the object lines cut to what they say of being open.
std::vector<std::string> Answers(const ScriptResult& run) {
    std::vector<std::string> out;
    for (std::string line : run.LinesStarting("= ")) {
        if (auto picture = line.find(" picture "); picture != std::string::npos)
            line.resize(picture + 9);
        out.push_back(line);
    }
    return out;
}

struct BackCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::vector<std::string> answers;
    const char* logLine = "";  // a line the log must hold, where the layer says so
};

TEST(LodgeBack, EachLayerClosesInTurnAndOnlyTheBareRingLeaves) {
    const std::string menuBg = "/Menu/MenuBG";
    const std::string settings = "/Menu/SettingPanel";
    const std::string zoom = "/Zoom/Panel";
    const BackCase cases[] = {
        {"a first start's how-to closes, then back leaves",
         {},
         "scene Main\nprint /Menu/HowTo\nkey back\nprint /Menu/HowTo\nprint camera\nkey back\n",
         {Active("/Menu/HowTo", true), Active("/Menu/HowTo", false), "= camera depth 0 view 0",
          "= back leaves"}},
        {"the settings over the menu over the zoom view in a close-up, each in turn",
         {},
         "scene Main\ntap /Menu/HowTo/Close\n" + BallInTheCloseUp() +
             "slot 0\nslot 0\ntap /Menu/MenuButton\ntap /Menu/MenuBG/MenuPanel/Setting\n"
             "print camera\nprint " +
             settings +
             "\n"
             "key back\nprint " +
             settings + "\nprint " + menuBg +
             "\n"
             "key back\nprint " +
             menuBg + "\nprint " + zoom +
             "\n"
             "key back\nprint " +
             zoom +
             "\nprint camera\n"
             "key back\nprint camera\nkey back\n",
         {"= camera depth 1 view 3", Active(settings, true), Active(settings, false),
          Active(menuBg, true), Active(menuBg, false), Active(zoom, true), Active(zoom, false),
          "= camera depth 1 view 3", "= camera depth 0 view 3", "= back leaves"}},
        {"a rewarded advertisement closes early and pays nothing",
         {"--ads", "fill"},
         "scene Main\ntap /Menu/HowTo/Close\nwait 1\ntap /Menu/HintButton\n"
         "tap /Menu/HintPanel/Box/Yes\nprint ad\nkey back\nprint ad\nprint hint\nkey back\n",
         {"= ad rewarded", "= ad none", "= hint none", "= back leaves"}},
        {"the title's new-game question is cancelled, then back leaves",
         {},
         "scene Title\ntap /UI/NewGame\nprint /UI/NewGamePanel\nkey back\n"
         "print /UI/NewGamePanel\nkey back\n",
         {Active("/UI/NewGamePanel", true), Active("/UI/NewGamePanel", false), "= back leaves"}},
        {"the rating dialog is answered not now",
         {},
         "scene Clear\nwait 3\nprint /RatingDialog\nkey back\nkey back\n",
         {"= /RatingDialog active 1 collider - renderer -", "= back leaves"},
         "log: review: not now"},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOptions options;
        options.extraArgs = c.args;
        const ScriptResult run = RunScript(c.script, options);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Answers(run), c.answers) << run.out;
        if (*c.logLine) {
            const std::vector<std::string> lines = run.Lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.logLine), lines.end()) << run.out;
        }
    }
}

}  // namespace
