/*
 * Checks turning between viewpoints and opening and leaving close-ups by running a table of
 * scripts and comparing what they print. Each row names a fixture scene, a script, and the answers
 * and errors it must give. The shorthand "state" in a script is turned into four prints by Expand,
 * and State builds the four lines expected back, so the two must list the same objects in the same
 * order. Join strings such blocks together with single answers into the list that the loop at the
 * end compares line by line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ItemsFixture.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

// Rows give the bare fixture name; the folder and the extension are added here, since the scene
// command is handed a file path.
std::string Fixture(const std::string& name) {
    return TestsDir() + "/Scripts/Cameras/" + name + ".json";
}

// "state" in a row's script prints the camera and the three buttons.
std::string Expand(const std::string& script) {
    // Splits the script into lines, so "state" is replaced only where it is the whole line; a
    // trailing space or an argument would leave it as it is. Reading strips the line break and
    // each copied line gets one back, so the last line ends with one even if the row left it out.
    std::istringstream in(script);
    std::string out, line;
    while (std::getline(in, line))
        out += line == "state" ? "print camera\nprint /UI/Left\nprint /UI/Right\nprint /UI/Back\n"
                               : line + "\n";
    return out;
}

// What "state" answers: the stack's depth, the viewpoint, and whether the arrows or the back
// button are shown (exactly one of the two, once the stack has changed).
Lines State(int depth, int view, bool arrows, bool back) {
    // Only the active flag varies. Collider and renderer are expected to stay 1 on a hidden button
    // too, so hiding has to switch the object off and not its components.
    auto button = [](const char* name, bool shown, const char* picture) {
        return std::string("= /UI/") + name + " active " + (shown ? "1" : "0") +
               " collider 1 renderer 1 picture " + picture;
    };
    // State(1, 1, false, true) expects "= camera depth 1 view 1", then Left and Right with active
    // 0, then Back with active 1. Depth 0 means that no close-up is open, and the view stays the
    // one the player will return to.
    return {"= camera depth " + std::to_string(depth) + " view " + std::to_string(view),
            button("Left", arrows, "TurnLeft"), button("Right", arrows, "TurnRight"),
            button("Back", back, "Back")};
}

// Taking a list of lists lets a row mix State(...) with plain braced answers, in the order in
// which the script prints them.
Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct CameraRow {
    const char* name;
    const char* fixture;
    // Holds no scene line, as the loop puts that in front, and may use the "state" shorthand.
    std::string script;
    // The complete list of "= " lines. A tap that lands answers nothing, so a tap appears here
    // only when it is refused.
    Lines answers;
    // Empty unless a row sets it, and compared all the same, so a row without errors also demands
    // that none are printed.
    Lines errors = {};
};

// The answer to a tap on something the current camera does not show. Rows use it to prove which
// viewpoint is up: at viewpoint 0, Mark1 gives this answer and Mark0 can be tapped.
const std::string kNotInView = "= not tappable: not in view";
const std::string kMainOn = "= /Camera active 1 collider - renderer -";
// Opening a close-up must switch the main camera off, and going back to depth 0 must switch it on
// again.
const std::string kMainOff = "= /Camera active 0 collider - renderer -";
const std::string kCabinetViewOn = "= /Room/Cabinet/CloseUp active 1 collider - renderer -";
// Expected once the cabinet's close-up is left, and also while the drawer's close-up lies on top
// of it: only the top of the stack is active.
const std::string kCabinetViewOff = "= /Room/Cabinet/CloseUp active 0 collider - renderer -";
// Printed after a tap on the same mark, as proof that the tap reached it from the current
// viewpoint.
std::string Seen(int mark) {
    return "= /Room/Mark" + std::to_string(mark) + "/Seen active 1 collider - renderer -";
}

// The fixture has three viewpoints, and turning wraps at both ends: Right goes 0, 1, 2, 0 and Left
// goes 0, 2, 1. Going back from a close-up lands on the viewpoint it was opened from, so rows that
// first turn right end at view 1, not 0.
TEST(CameraManagerTable, TurnsOpensAndGoesBackAsThePlayerSeesIt) {
    // Printing sounds lists those played since the previous print, so a bare "= sounds" means
    // silence in between. A tap on the Mirror is refused while its close-up is open, but "call"
    // runs OnClickObj directly and pushes the same camera again. The ninth close-up row relies on
    // that: the cabinet gives depth 1, seven calls make 8, and the drawer is then refused with the
    // depth still 8. Seven backs leave 1 and one more leaves 0.
    const CameraRow rows[] = {
        {"at the start the main camera is at viewpoint 0, with the arrows and no back button",
         "CameraFixture",
         "state\nprint /Camera\ntap /Room/Mark1\ntap /Room/Mark0\nprint /Room/Mark0/Seen\n",
         Join({State(0, 0, true, false), {kMainOn, kNotInView, Seen(0)}})},
        {"turning right from the last viewpoint shows the first", "CameraFixture",
         "tap /UI/Right\nstate\ntap /UI/Right\nstate\ntap /UI/Right\nstate\nprint sounds\n"
         "tap /Room/Mark0\nprint /Room/Mark0/Seen\n",
         Join({State(0, 1, true, false),
               State(0, 2, true, false),
               State(0, 0, true, false),
               {"= sounds /UI:click /UI:click /UI:click", Seen(0)}})},
        {"turning left from the first viewpoint shows the last", "CameraFixture",
         "tap /UI/Left\nstate\nprint sounds\ntap /Room/Mark0\ntap /Room/Mark2\nprint "
         "/Room/Mark2/Seen\n"
         "tap /UI/Left\nstate\n",
         Join({State(0, 2, true, false),
               {"= sounds /UI:click", kNotInView, Seen(2)},
               State(0, 1, true, false)})},
        {"with a single viewpoint both turns stay on it", "OneViewpoint",
         "tap /UI/Right\nstate\ntap /UI/Left\nstate\nprint sounds\ntap /Room/Mark0\n"
         "print /Room/Mark0/Seen\n",
         Join({State(0, 0, true, false),
               State(0, 0, true, false),
               {"= sounds /UI:click /UI:click", Seen(0)}})},
        {"a close-up opens without a sound and the zoom view is drawn through it", "CameraFixture",
         "tap /UI/Right\nprint sounds\ntap /Room/Cabinet\nstate\nprint sounds\nprint /Camera\n"
         "print /Room/Cabinet/CloseUp\ncall /Zoom/Panel SetActive 1\n"
         "tap /Zoom/Panel/Close\nprint /Zoom/Panel\ntap /UI/Right\n",
         Join({{"= sounds /UI:click"},
               State(1, 1, false, true),
               {"= sounds", kMainOff, kCabinetViewOn,
                "= /Zoom/Panel active 0 collider - renderer 1 picture -",
                "= not tappable: inactive"}})},
        {"from depth 2 one back keeps back shown, a second shows the arrows at the same viewpoint",
         "CameraFixture",
         "tap /UI/Right\ntap /Room/Cabinet\ntap /Room/Cabinet/Drawer\nstate\nprint "
         "/Room/Cabinet/CloseUp\n"
         "print sounds\ntap /UI/Back\nstate\nprint /Room/Cabinet/CloseUp\n"
         "print /Room/Cabinet/Drawer/CloseUp\ntap /UI/Back\nstate\nprint /Camera\n"
         "print /Room/Cabinet/CloseUp\nprint sounds\ntap /Room/Mark1\nprint /Room/Mark1/Seen\n",
         Join({State(2, 1, false, true),
               {kCabinetViewOff, "= sounds /UI:click"},
               State(1, 1, false, true),
               {kCabinetViewOn, "= /Room/Cabinet/Drawer/CloseUp active 0 collider - renderer -"},
               State(0, 1, true, false),
               {kMainOn, kCabinetViewOff, "= sounds /UI:click /UI:click", Seen(1)}})},
        {"a tap on what opens the close-up already open does nothing, aimed or by its point",
         "CameraFixture",
         "tap /UI/Right\ntap /Room/Cabinet\ntap /Room/Cabinet/Mirror\nstate\n"
         "tap 289 328\nstate\nprint sounds\ntap /UI/Back\nstate\n",
         Join({{"= not tappable: its close-up is open already"},
               State(1, 1, false, true),
               State(1, 1, false, true),
               {"= sounds /UI:click"},
               State(0, 1, true, false)})},
        {"the camera on top opened again is pushed a second time", "CameraFixture",
         "tap /UI/Right\ntap /Room/Cabinet\ncall /Room/Cabinet/Mirror OnClickObj\nstate\n"
         "print /Room/Cabinet/CloseUp\ntap /UI/Back\nstate\nprint /Room/Cabinet/CloseUp\n"
         "print /Camera\ntap /UI/Back\nstate\nprint /Room/Cabinet/CloseUp\nprint /Camera\n",
         Join({State(2, 1, false, true),
               {kCabinetViewOn},
               State(1, 1, false, true),
               {kCabinetViewOn, kMainOff},
               State(0, 1, true, false),
               {kCabinetViewOff, kMainOn}})},
        {"back with only the main camera open changes nothing and plays nothing", "CameraFixture",
         "tap /UI/Right\nprint sounds\ncall CameraManager OnBack\nstate\nprint sounds\n"
         "print /Camera\ntap /Room/Mark1\nprint /Room/Mark1/Seen\n",
         Join({{"= sounds /UI:click"}, State(0, 1, true, false), {"= sounds", kMainOn, Seen(1)}})},
        {"a puzzle solved inside a close-up returns the player to the level below it",
         "CameraFixture",
         "tap /UI/Right\ntap /Room/Cabinet\ntap /Room/Cabinet/Drawer\nstate\nprint sounds\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Right\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Center\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Left\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Left\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Right\n"
         "tap /Room/Cabinet/Drawer/CloseUp/Buttons/Center\n"
         "state\nprint /Room/Cabinet/CloseUp\nprint /Room/Cabinet/Drawer/CloseUp\nprint sounds\n"
         "tap /Room/Cabinet/Drawer/Inside\nprint /Room/Cabinet/Drawer/Inside\n",
         Join({State(2, 1, false, true),
               {"= sounds /UI:click"},
               State(1, 1, false, true),
               {kCabinetViewOn, "= /Room/Cabinet/Drawer/CloseUp active 0 collider - renderer -",
                "= sounds /Room/Cabinet/Drawer:click /Room/Cabinet/Drawer:click "
                "/Room/Cabinet/Drawer:click /Room/Cabinet/Drawer:click "
                "/Room/Cabinet/Drawer:click /Room/Cabinet/Drawer:click /UI:click "
                "/Room/Cabinet/Drawer:success",
                "= /Room/Cabinet/Drawer/Inside active 0 collider 1 renderer 1"}})},
        {"a ninth close-up is refused and the stack stays as it was",
         "CameraFixture",
         "tap /UI/Right\ntap /Room/Cabinet\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "call /Room/Cabinet/Mirror OnClickObj\n"
         "state\ntap /Room/Cabinet/Drawer\nstate\nprint /Room/Cabinet/CloseUp\n"
         "print /Room/Cabinet/Drawer/CloseUp\n"
         "tap /UI/Back\ntap /UI/Back\ntap /UI/Back\ntap /UI/Back\n"
         "tap /UI/Back\ntap /UI/Back\ntap /UI/Back\nstate\ntap /UI/Back\nstate\nprint /Camera\n",
         Join({State(8, 1, false, true),
               State(8, 1, false, true),
               {kCabinetViewOn, "= /Room/Cabinet/Drawer/CloseUp active 0 collider - renderer -"},
               State(1, 1, false, true),
               State(0, 1, true, false),
               {kMainOn}}),
         {"error: CameraManager: 8 close-ups are open already; /Room/Cabinet/Drawer/CloseUp "
          "does not open"}},
    };
    // Each row begins by loading its scene, so rows do not build on one another and can be added
    // or moved freely.
    for (const CameraRow& row : rows) {
        // The scene line is put in front after the expansion, so Expand sees the row's own lines
        // only.
        ScriptResult r = RunScript("scene " + Fixture(row.fixture) + "\n" + Expand(row.script));
        // Refused taps, and even the refused ninth close-up with its error line, still end with
        // status 0. Another status means that the script itself did not run through; the error
        // text is then shown with the row's name.
        EXPECT_EQ(r.status, 0) << row.name << "\n" << r.err;
        // Whole lists are compared, so a lost, extra or swapped answer fails the row even if the
        // remaining lines are right.
        EXPECT_EQ(r.LinesStarting("= "), row.answers) << row.name;
        EXPECT_EQ(r.LinesStarting("error: "), row.errors) << row.name;
    }
}

}  // namespace
