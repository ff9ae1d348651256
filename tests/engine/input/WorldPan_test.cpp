// A view taller than the screen: the player drags the world to see the rest of it, taps land
// where it now stands, and a drag is never a tap.
#include "engine/input/WorldPan.h"

#include <gtest/gtest.h>

#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/ScreenFrame.h"
#include "engine/input/ViewCamera.h"
#include "support/EngineFixture.h"
#include "support/ScriptRun.h"

namespace {

const std::string kScene = "scene " + TestsDir() + "/engine/input/WorldPan.json\n";
// The answer of an unpanned view: 844 - 390 leaves 454 dp off the screen, half above and half
// below. A pan moves dp from one side to the other, so above is 227 - pan, below is 227 + pan, and
// on this screen they add up to 454.
const std::string kCentred = "= pan 0 above 227 below 227";  // 844 dp of view on 390 of screen

// Each row is a script run of its own, so its pan starts at 0 whatever the row before did. A tap
// that lands shows as the object's active 0; one that does not leaves it at 1 or answers with a
// refusal.
TEST(WorldPan, ADragOnTheWorldMovesTheViewAndTapsFollowIt) {
    struct Case {
        const char* name;
        const char* size;
        const char* script;
        std::vector<std::string> answers;
    };
    // A drag of four numbers is a starting point and a travel; one of two goes on from where the
    // pointer was last, as after the tap at 100 100. Travel down is positive and pans by the same
    // amount until the view ends: 900 dp down stops at 227, with nothing left above. On 390x844
    // the view fits, so 200 dp down leaves the pan at 0.
    const Case cases[] = {
        {"unpanned, the top of the view is off the screen",
         "844x390",
         "tap /Top\nprint pan\n",
         {"= not tappable: not in view", kCentred}},
        {"dragged down, the top comes into view",
         "844x390",
         "drag 422 60 0 227\nprint pan\ntap /Top\nprint /Top\n",
         {"= pan 227 above 0 below 454", "= /Top active 0"}},
        {"the sign on the camera's view stands where the screen's shape puts it",
         "844x390",
         "tap /Signs/Sign\nprint /Signs/Sign\n",
         {"= /Signs/Sign active 0"}},
        {"and goes up with the world",
         "844x390",
         "drag 422 195 0 -100\ntap /Signs/Sign\ndrag 422 195 0 100\ntap /Signs/Sign\n"
         "print /Signs/Sign\n",
         {"= not tappable: not in view", "= /Signs/Sign active 0"}},
        {"the view stops where it ends",
         "844x390",
         "drag 422 60 0 900\nprint pan\n",
         {"= pan 227 above 0 below 454"}},
        {"up the other way",
         "844x390",
         "drag 422 60 0 -100\nprint pan\n",
         {"= pan -100 above 327 below 127"}},
        {"a drag begun on the UI leaves the world",
         "844x390",
         "drag 422 360 0 -100\nprint pan\n",
         {kCentred}},
        {"a finger that travels 10 dp drags and taps nothing",
         "844x390",
         "drag 422 195 0 10\nprint pan\nprint /Middle\n",
         {"= pan 10 above 217 below 237", "= /Middle active 1"}},
        {"one that travels 9 dp taps where it went down",
         "844x390",
         "drag 422 195 0 9\nprint pan\nprint /Middle\n",
         {kCentred, "= /Middle active 0"}},
        {"a held drag from a tap on the world pans",
         "844x390",
         "tap 100 100\ndrag 0 -50\nprint pan\n",
         {"= pan -50 above 277 below 177"}},
        {"another camera starts centred; back, the view is as it was left",
         "844x390",
         "drag 422 60 0 100\ncall /Other SetActive 1\nprint pan\ncall /Other SetActive 0\n"
         "print pan\n",
         {kCentred, "= pan 100 above 127 below 327"}},
        {"an open zoom view owns the drags: one begun beside its panel leaves the world",
         "844x390",
         "call /Zoom/Panel SetActive 1\ndrag 422 60 0 100\nprint pan\nprint /Zoom/Panel\n"
         "call /Zoom/Panel SetActive 0\ndrag 422 60 0 100\nprint pan\n",
         {kCentred, "= /Zoom/Panel active 1", "= pan 100 above 127 below 327"}},
        {"a screen the view fits does not pan",
         "390x844",
         "drag 195 60 0 200\nprint pan\ntap /Top\nprint /Top\n",
         {"= pan 0 above 0 below 0", "= /Top active 0"}},
    };
    for (const Case& c : cases) {
        ScriptResult r = RunScript(kScene + c.script, {"", {"--size", c.size}});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        std::vector<std::string> answers;
        // An object's line is cut before " collider", which leaves its path and active state;
        // where that text is missing, find gives npos and the line stays whole. Pan lines and
        // refusals do not begin with "= /" and are compared in full.
        for (const std::string& line : r.LinesStarting("= "))
            answers.push_back(line.rfind("= /", 0) == 0 ? line.substr(0, line.find(" collider"))
                                                        : line);
        EXPECT_EQ(answers, c.answers) << c.name;
    }
}

// The desktop's mouse and a touchpad: the wheel turned over the world moves the view as a drag
// does, a notch at a time; over the UI it leaves it, and so it does beside an open zoom view.
TEST(WorldPan, TheWheelOverTheWorldMovesTheView) {
    struct Case {
        const char* name;
        glm::vec2 pointer;
        float notches;
        float pan;
        bool zoomed = false;
    };
    // One notch is 48 dp: 2 give 96 and -1 gives -48. Ten would give 480, so the view's end holds
    // them at 227.
    const Case cases[] = {
        {"away from the player shows what is above", {422, 60}, 2.0f, 96.0f},
        {"towards the player, what is below", {422, 60}, -1.0f, -48.0f},
        {"as far as the view goes", {422, 60}, 10.0f, 227.0f},
        {"over the strip of UI, nothing", {422, 360}, 2.0f, 0.0f},
        {"beside an open zoom view, nothing", {422, 60}, 2.0f, 0.0f, true},
    };
    const glm::vec2 screen(844, 390);
    for (const Case& c : cases) {
        EngineFixture fixture;
        fixture.Load(ReadAll(TestsDir() + "/engine/input/WorldPan.json"));
        fixture.engine().FindObject("/Zoom/Panel")->SetActive(c.zoomed);
        PointerFeed pointer;
        // The place and the turn both go into the feed before the frame runs, since what lies
        // under the pointer decides whether the notches move the view.
        pointer.Move(c.pointer);
        pointer.Wheel(c.notches);
        RunFrameWithPointer(fixture.engine(), pointer, screen, 1.0 / 60.0);
        const Camera& camera = *FindViewCamera(fixture.engine());
        EXPECT_FLOAT_EQ(
            fixture.engine().Pan().OffsetFor(camera, ScreenFrame::Of(fixture.engine(), screen)),
            c.pan)
            << c.name;
        // No new notches are fed, so this frame must leave the pan alone. Were the first turn
        // kept, 2 notches would reach 192 here; the row at 227 could not show it, being at the end
        // already.
        RunFrameWithPointer(fixture.engine(), pointer, screen, 1.0 / 60.0);
        EXPECT_FLOAT_EQ(
            fixture.engine().Pan().OffsetFor(camera, ScreenFrame::Of(fixture.engine(), screen)),
            c.pan)
            << c.name << ": a turn moves it once";
    }
}

TEST(WorldPan, AScriptsDragTakesAStartingPointOrNone) {
    // Three numbers fit neither form, and a word that is not a number spoils either one. Such a
    // script ends with status 2, where the runs above end with 0.
    for (const char* wrong : {"drag 1 2 3", "drag a 2", "drag 1 2 3 b"}) {
        ScriptResult r = RunScript(kScene + wrong + "\n", {"", {"--size", "844x390"}});
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_NE(r.err.find("drag takes DX DY, or X Y DX DY, in dp"), std::string::npos) << r.err;
    }
}

}  // namespace
