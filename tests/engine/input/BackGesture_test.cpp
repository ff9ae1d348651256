/*
 * Builds small scenes in JSON, sends them the back gesture and reads from the scene itself which
 * button it pressed. The helpers nest as text: buttons go into canvases, and canvases into a scene
 * beside one camera. Each button is bound to switch itself off, so a press leaves a visible trace.
 * One test checks a single gesture against a table of layer mixes, with a fresh engine for each
 * case. The other keeps one engine and repeats the gesture until nothing is left to close.
 */
#include "engine/input/BackGesture.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "support/EngineFixture.h"

namespace {

const glm::vec2 kScreen{390.0f, 844.0f};

// A back button of a layer that hides itself when tapped, so the case reads which one the
// gesture took. Drawn under its canvas at `y` dp from the top.
std::string BackButton(const std::string& canvas, const std::string& name, const char* layer, int y,
                       bool active = true) {
    // The anchor and pivot are the top left corner and the offset counts upwards, hence the minus
    // before y. With y 80 the button spans 80 to 136 dp from the top and 8 to 64 dp from the left.
    // The cases use 8, 80, 160 and 240, so buttons of different layers do not overlap. The onClick
    // target is the button's own path, so canvas must name the canvas it is nested in.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1],
              "offset": [8, -)" +
           std::to_string(y) + R"(], "size": [56, 56]}, {"class": "Image"},
              {"class": "Clickable", "onClick": [{"target": "/)" +
           canvas + "/" + name +
           R"(", "call": "GameObject.SetActive", "arg": false}]},
              {"class": "BackGestureTarget", "layer": ")" +
           layer + R"("}]})";
}

std::string Canvas(const std::string& name, int sortOrder, const std::string& children) {
    // The children are pasted between the brackets as they are, so several need commas between
    // them.
    return R"({"name": ")" + name + R"(", "components": [{"class": "Canvas", "sortOrder": )" +
           std::to_string(sortOrder) + R"(}], "children": [)" + children + "]}";
}

// A veil over the whole screen that takes every tap, as a full-screen panel does.
const std::string kVeil =
    R"({"name": "Veil", "components": [{"class": "RectTransform", "stretch": true},
                                      {"class": "Image"}]})";

std::string Scene(const std::string& canvases) {
    // A comma already follows the camera, so canvases must hold at least one object and must not
    // start with a comma.
    return R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
             )" +
           canvases + "]}";
}

// One scene and what a single back gesture must do to it.
struct BackCase {
    const char* name;
    std::string canvases;
    BackGesture::Outcome outcome;
    const char* tapped;  // the button the gesture took, "" for none
    const char* reason;  // Held's reason
};

TEST(BackGesture, ClosesADialogThenTheZoomViewThenACloseUpAndOnlyThenLeaves) {
    using Outcome = BackGesture::Outcome;
    // Shared by the cases where the close-up is open; the first case builds its own, inactive one.
    const std::string closeUp = BackButton("Hud", "Back", "CloseUp", 8);
    const BackCase cases[] = {
        {"nothing open: back leaves",
         Canvas("Hud", 0, BackButton("Hud", "Back", "CloseUp", 8, false)), Outcome::Leaves, "", ""},
        {"a close-up alone", Canvas("Hud", 0, closeUp), Outcome::Closed, "/Hud/Back", ""},
        // The zoom view is drawn under the HUD, yet it is closed before the close-up behind it.
        {"the zoom view before the close-up, though drawn under it",
         Canvas("Hud", 5, closeUp) + "," +
             Canvas("Zoom", 1, BackButton("Zoom", "Close", "Zoom", 80)),
         Outcome::Closed, "/Zoom/Close", ""},
        {"a dialog before the zoom view and the close-up, whatever the file order",
         Canvas("Menu", 2, BackButton("Menu", "Close", "Dialog", 160)) + "," +
             Canvas("Zoom", 1, BackButton("Zoom", "Close", "Zoom", 80)) + "," +
             Canvas("Hud", 0, closeUp),
         Outcome::Closed, "/Menu/Close", ""},
        {"of two dialogs, the one drawn on top",
         Canvas("Ad", 9, BackButton("Ad", "Close", "Dialog", 240)) + "," +
             Canvas("Menu", 2, BackButton("Menu", "Close", "Dialog", 160)),
         Outcome::Closed, "/Ad/Close", ""},
        {"a hidden dialog does not count",
         Canvas("Menu", 2, BackButton("Menu", "Close", "Dialog", 160, false)) + "," +
             Canvas("Hud", 0, closeUp),
         Outcome::Closed, "/Hud/Back", ""},
        // Open but out of reach: the gesture does nothing rather than leave the game.
        {"a dialog whose button is covered holds the gesture",
         Canvas("Menu", 2, BackButton("Menu", "Close", "Dialog", 160)) + "," +
             Canvas("Cover", 3, kVeil) + "," + Canvas("Hud", 0, closeUp),
         Outcome::Held, "", "covered by /Cover/Veil"},
    };
    // A fresh engine for each case keeps buttons hidden by one gesture from leaking into the next.
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fixture;
        fixture.Load(Scene(c.canvases));
        fixture.Frames(1);
        const char* buttons[] = {"/Hud/Back", "/Zoom/Close", "/Menu/Close", "/Ad/Close"};
        // Buttons that start hidden are left out here, or they would later pass for tapped ones. A
        // path the scene lacks gives null and is skipped too.
        std::vector<GameObject*> shown;
        for (const char* path : buttons)
            if (GameObject* o = fixture.engine().FindObject(path); o && o->ActiveSelf())
                shown.push_back(o);
        // Starts empty and is compared in each case, so an outcome other than Held must also leave
        // it empty.
        std::string reason;
        EXPECT_EQ(BackGesture::Go(fixture.engine(), kScreen, &reason), c.outcome);
        EXPECT_EQ(reason, c.reason);
        // Only the tapped button hid itself; the rest stand as they were.
        std::string hidden;
        // Paths are joined without a separator: if two buttons hid themselves, the text would
        // match no single expected path.
        for (GameObject* o : shown)
            if (!o->ActiveSelf()) hidden += o->Path();
        EXPECT_EQ(hidden, c.tapped);
    }
}

TEST(BackGesture, StepsOutLayerByLayerUntilItLeaves) {
    EngineFixture fixture;
    fixture.Load(Scene(Canvas("Menu", 2, BackButton("Menu", "Close", "Dialog", 160)) + "," +
                       Canvas("Zoom", 1, BackButton("Zoom", "Close", "Zoom", 80)) + "," +
                       Canvas("Hud", 0, BackButton("Hud", "Back", "CloseUp", 8))));
    std::vector<std::string> closed;
    // Three open layers take three gestures, and the fourth finds nothing to close.
    for (int i = 0; i < 4; ++i) {
        fixture.Frames(1);
        // Next has to be asked before Go: once Go has hidden the button, Next would look at the
        // layer after it.
        GameObject* next = BackGesture::Next(fixture.engine(), kScreen);
        const BackGesture::Outcome outcome = BackGesture::Go(fixture.engine(), kScreen);
        // The path is read only if the gesture did not leave, since with nothing open there is no
        // button to name.
        closed.push_back(outcome == BackGesture::Outcome::Leaves ? "leaves" : next->Path());
    }
    EXPECT_EQ(closed,
              (std::vector<std::string>{"/Menu/Close", "/Zoom/Close", "/Hud/Back", "leaves"}));
}

}  // namespace
