/*
 * Loads small JSON scenes, taps a point of the screen and checks which object answered. Tappable
 * objects carry a child named Hit that their own binding switches off, so the scene itself records
 * who took the tap. The string helpers build world boxes, UI buttons, a canvas and a camera, and
 * the cases join them with commas. Most checks go through TapAt and the markers; the camera test
 * compares the object PickAt returns, and the last test reads the warnings about targets too small
 * for a finger.
 */
#include "engine/input/Picking.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

const glm::vec2 kScreen{390.0f, 844.0f};
// The point (195, 422), where the ray runs straight along the camera's view; boxes placed at x 0
// lie on it.
const glm::vec2 kCentre = kScreen * 0.5f;

// Each tappable object logs its own name through a bound SetActive on a marker child, which
// the case then reads back: the marker of the object that took the tap is switched off.
std::string Tappable(const std::string& name, const std::string& extra) {
    // The extra text stands between two commas, so it must hold at least one JSON member and
    // neither start nor end with a comma.
    return R"({"name": ")" + name + R"(", )" + extra + R"(, "children": [{"name": "Hit"}]})";
}

// The collider is a whole JSON component, so the same helper also places cylinders, wedges and
// disabled boxes. A box nested in another object needs parentPath set to that object's full path,
// because the binding finds its marker by absolute path.
std::string WorldBox(const std::string& name, float z,
                     const std::string& collider = "{\"class\": \"BoxCollider\"}", float x = 0.0f,
                     const std::string& parentPath = "") {
    return Tappable(name, R"("position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
                              R"(], "components": [)" + collider +
                              R"(, {"class": "Clickable", "onClick": [{"target": ")" + parentPath +
                              "/" + name +
                              R"(/Hit", "call": "GameObject.SetActive", "arg": false}]}])");
}

// The rect text is the RectTransform's own members, such as size, anchor or stretch. The parent
// defaults to the canvas that Ui makes; a button under another canvas has to pass its path.
// Turning enabled off affects the Clickable alone, so the Image is still there to take the tap.
std::string UiButton(const std::string& name, const std::string& rect, bool enabled = true,
                     const std::string& parentPath = "/UI") {
    return Tappable(name, R"("components": [{"class": "RectTransform", )" + rect +
                              R"(}, {"class": "Image"}, {"class": "Clickable", "enabled": )" +
                              (enabled ? "true" : "false") + R"(, "onClick": [{"target": ")" +
                              parentPath + "/" + name +
                              R"(/Hit", "call": "GameObject.SetActive", "arg": false}]}])");
}

std::string Scene(const std::string& objects) {
    return R"({"objects": [{"name": "Camera", "components": [{"class": "Camera", "isMain": true}]}, )" +
           objects + "]}";
}

std::string Ui(const std::string& children, const std::string& group = "") {
    // The group is pasted straight after the Canvas component, so when it is given it must begin
    // with a comma.
    return R"({"name": "UI", "components": [{"class": "Canvas"})" + group + R"(], "children": [)" +
           children + "]}";
}

// Boxes to the side of the middle of the view, enough to fill a tree of bounds.
std::string Crowd(int count) {
    std::string out;
    // Eight boxes share a depth, and odd ones go right, even ones left. Box 0 lands at x -3, z 4
    // and box 39 at x 10, z 8, since 39 / 8 is 4 and 39 % 8 is 7. No box comes nearer the middle
    // than x -3, so a tap at the centre passes them all.
    for (int i = 0; i < count; ++i)
        out += WorldBox("Aside" + std::to_string(i), 4.0f + static_cast<float>(i / 8),
                        "{\"class\": \"BoxCollider\"}", i % 2 ? 3.0f + i % 8 : -3.0f - i % 8) +
               ",";
    // The text ends with a comma, so a caller appends the next object directly, and there must be
    // one.
    return out;
}

struct PickCase {
    const char* name;
    std::string objects;
    glm::vec2 point;
    const char* expected;  // the object whose bindings run, or "" for none
    // Paths whose markers are read after the tap. Each must exist in the scene with a Hit child,
    // and the expected one has to be listed, or its answer would go unchecked.
    std::vector<std::string> candidates;
};

TEST(Picking, ATapRunsTheBindingsOfWhatItLandsOn) {
    // Some cases rest on sums. The offset box stands at x 3 with its centre at -3, which puts it
    // at x 0, on the ray. The tap at (360, 422) passes about 1.1 m from the cylinder's axis,
    // outside its radius of 1 m. The tap at (195, 257) has climbed to about 1.9 m when it reaches
    // the wall's front at z 8.5, well within the wall's 4 m half height. The button in the bottom
    // left corner covers y 784 to 844, far from (380, 10).
    const PickCase cases[] = {
        {"the nearest of two boxes wins",
         WorldBox("Near", 4) + "," + WorldBox("Far", 8),
         kCentre,
         "/Near",
         {"/Near", "/Far"}},
        {"the nearest wins whatever the file order",
         WorldBox("Far", 8) + "," + WorldBox("Near", 4),
         kCentre,
         "/Near",
         {"/Near", "/Far"}},
        {"of two boxes as near, the first in the file wins",
         WorldBox("B", 4) + "," + WorldBox("A", 4),
         kCentre,
         "/B",
         {"/A", "/B"}},
        {"among many colliders the nearest wins, and the first in the file of two as near",
         Crowd(40) + WorldBox("Far", 8) + "," + WorldBox("B", 4) + "," + WorldBox("A", 4),
         kCentre,
         "/B",
         {"/A", "/B", "/Far", "/Aside0", "/Aside39"}},
        {"a disabled collider is skipped",
         WorldBox("Near", 4, R"({"class": "BoxCollider", "enabled": false})") + "," +
             WorldBox("Far", 8),
         kCentre,
         "/Far",
         {"/Near", "/Far"}},
        {"an inactive parent hides its child's collider",
         R"({"name": "Room", "active": false, "children": [)" +
             WorldBox("Near", 4, R"({"class": "BoxCollider"})", 0.0f, "/Room") + "]}," +
             WorldBox("Far", 8),
         kCentre,
         "/Far",
         {"/Room/Near", "/Far"}},
        {"the collider's centre and size count, not the object's origin",
         WorldBox("Offset", 5,
                  R"({"class": "BoxCollider", "center": [-3, 0, 0], "size": [1, 1, 1]})", 3.0f),
         kCentre,
         "/Offset",
         {"/Offset"}},
        {"a box beside the ray is missed",
         WorldBox("Aside", 5, R"({"class": "BoxCollider"})", 3.0f),
         kCentre,
         "",
         {"/Aside"}},
        // A 2 m shape 5 m ahead; the tap at (360, 422) sees the point (0.9, 0, 4) on the front
        // of its box, beside the round, and (195, 257) sees (0, 0.9, 4), over the slope.
        {"a cylinder is hit through its middle",
         WorldBox("Can", 5, R"({"class": "CylinderCollider", "size": [2, 2, 2]})"),
         kCentre,
         "/Can",
         {"/Can"}},
        {"a tap beside a cylinder's round, inside its box, passes by",
         WorldBox("Can", 5, R"({"class": "CylinderCollider", "size": [2, 2, 2]})"),
         {360.0f, 422.0f},
         "",
         {"/Can"}},
        {"the same tap lands on a box of that size",
         WorldBox("Crate", 5, R"({"class": "BoxCollider", "size": [2, 2, 2]})"),
         {360.0f, 422.0f},
         "/Crate",
         {"/Crate"}},
        {"a tap over a wedge's slope passes by",
         WorldBox("Ramp", 5, R"({"class": "WedgeCollider", "size": [2, 2, 2]})"),
         {195.0f, 257.0f},
         "",
         {"/Ramp"}},
        {"a wedge is hit on its slope",
         WorldBox("Ramp", 5, R"({"class": "WedgeCollider", "size": [2, 2, 2]})"),
         kCentre,
         "/Ramp",
         {"/Ramp"}},
        {"over the slope the tap goes on to what stands behind",
         WorldBox("Ramp", 5, R"({"class": "WedgeCollider", "size": [2, 2, 2]})") + "," +
             WorldBox("Wall", 9, R"({"class": "BoxCollider", "size": [8, 8, 1]})"),
         {195.0f, 257.0f},
         "/Wall",
         {"/Ramp", "/Wall"}},
        {"UI comes before the world",
         WorldBox("Box", 4) + "," + Ui(UiButton("Button", R"("size": [100, 100])")),
         kCentre,
         "/UI/Button",
         {"/Box", "/UI/Button"}},
        {"the topmost of two buttons wins",
         Ui(UiButton("Under", R"("size": [100, 100])") + "," +
            UiButton("Over", R"("size": [60, 60])")),
         kCentre,
         "/UI/Over",
         {"/UI/Under", "/UI/Over"}},
        {"a plain UI picture swallows the tap",
         WorldBox("Box", 4) + "," +
             Ui(R"({"name": "Panel", "components": [{"class": "RectTransform", "stretch": true},
                                                                           {"class": "Image"}]})"),
         kCentre,
         "",
         {"/Box"}},
        {"a group that lets taps through lets the world have them",
         WorldBox("Box", 4) + "," +
             Ui(UiButton("Button", R"("stretch": true)"),
                R"(, {"class": "CanvasGroup", "alpha": 0, "blocksTaps": false})"),
         kCentre,
         "/Box",
         {"/Box", "/UI/Button"}},
        {"a tap outside everything runs nothing",
         WorldBox("Box", 4) + "," +
             Ui(UiButton("Button", R"("anchor": [0, 0], "pivot": [0, 0], "size": [60, 60])")),
         {380.0f, 10.0f},
         "",
         {"/Box", "/UI/Button"}},
        {"a disabled button takes the tap but runs nothing",
         WorldBox("Box", 4) + "," + Ui(UiButton("Button", R"("size": [100, 100])", false)),
         kCentre,
         "",
         {"/Box", "/UI/Button"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bindings change the scene, so each case loads its own engine and finds all its
        // markers switched on.
        EngineFixture f;
        f.Load(Scene(c.objects));
        TapAt(f.engine(), c.point, kScreen);
        for (const auto& candidate : c.candidates) {
            // ActiveSelf reads the marker's own flag, not its parents'. The box in the inactive
            // room therefore counts as untouched, although nothing in that room is active.
            bool ran = !f.Object(candidate + "/Hit").ActiveSelf();
            // With an empty expected path no candidate matches, so each listed marker must still
            // be on.
            EXPECT_EQ(ran, candidate == c.expected) << c.name << ": " << candidate;
        }
    }
}

// The zoom view: the item is a scene object under a canvas drawn through the camera.
TEST(Picking, AZoomItemTakesTheTapBeforeItsPanelAndOverlaysBeforeBoth) {
    // The panel stretches over the whole canvas, so it lies under the item at the centre too. The
    // item is nested two levels down, hence the parent path /Zoom/Stage in its binding.
    const std::string zoom =
        R"({"name": "Zoom", "components": [{"class": "Canvas", "renderCamera": "/Camera"}],
      "children": [)" +
        UiButton("Panel", R"("stretch": true)", true, "/Zoom") +
        R"(, {"name": "Stage", "children": [)" +
        WorldBox("Item", 4, R"({"class": "BoxCollider"})", 0.0f, "/Zoom/Stage") + "]}]}";
    // A bar along the bottom edge, 60 dp high, so it covers y 784 to 844 of the screen. This
    // canvas names no render camera, unlike the zoom canvas.
    const std::string overlay =
        Ui(UiButton("Bar", R"("anchor": [0.5, 0], "pivot": [0.5, 0], "size": [390, 60])"));
    struct Case {
        glm::vec2 point;
        const char* expected;
    };
    // The three points tell the layers apart: at the centre the item lies over the panel, at (20,
    // 20) the panel is left alone, and at (195, 830) the bar lies over the panel. The sofa stands
    // behind the item at z 8 and must not answer at any of them.
    for (const Case& c : {Case{kCentre, "/Zoom/Stage/Item"}, Case{{20, 20}, "/Zoom/Panel"},
                          Case{{195, 830}, "/UI/Bar"}}) {
        EngineFixture f;
        f.Load(Scene(WorldBox("Sofa", 8) + "," + zoom + "," + overlay));
        TapAt(f.engine(), c.point, kScreen);
        // Both sides of the comparison are C strings, so one is made a std::string to compare the
        // text and not the pointers.
        for (const char* candidate : {"/Sofa", "/Zoom/Stage/Item", "/Zoom/Panel", "/UI/Bar"})
            EXPECT_EQ(!f.Object(std::string(candidate) + "/Hit").ActiveSelf(),
                      std::string(candidate) == c.expected)
                << "tap at " << c.point.x << "," << c.point.y << ": " << candidate;
    }
}

TEST(Picking, TheRayFollowsTheCameraThroughThePointer) {
    // Camera turned to look along +x; a box to its right side is hit only by a tap in the middle.
    EngineFixture f;
    // The box stands at x 5, z 0, off to the side of a camera looking along z, so the centre tap
    // finds it only if the ray takes the camera's rotation into account.
    f.Load(R"({"objects": [{"name": "Camera", "position": [0, 0, 0], "rotation": [0, 90, 0],
                             "components": [{"class": "Camera", "isMain": true, "fieldOfView": 60}]}, )" +
           WorldBox("Box", 0, R"({"class": "BoxCollider"})", 5.0f) + "]}");
    EXPECT_EQ(PickAt(f.engine(), kCentre, kScreen).object, &f.Object("/Box"));
    // Near the corner the ray leaves the middle both sideways and upwards, passes the box, and the
    // pick holds a null object.
    EXPECT_EQ(PickAt(f.engine(), {20.0f, 20.0f}, kScreen).object, nullptr);
}

// Small targets a finger reaches are warned of; one hidden behind the sofa, or a button under
// another, is no one's target from here and is not.
TEST(Picking, WarnsOfTapTargetsUnder48Dp) {
    EngineFixture f;
    const std::string pebble = R"({"class": "BoxCollider", "size": [0.1, 0.1, 0.1]})";
    // The visible pebble stands 3 m to the side, clear of the sofa; its twin at x 0 is straight
    // behind it. At 20 m a 0.1 m box is under 4 dp wide, by the scale of the cylinder cases. Small
    // is 60 dp high, yet its 30 dp width is enough for a warning. Under lies beneath Big, which
    // comes later in the file, and Big is exactly 48 dp, which still passes.
    f.Load(Scene(WorldBox("Pebble", 20, pebble, 3.0f) + "," + WorldBox("Hidden", 20, pebble) + "," +
                 WorldBox("Sofa", 4) + "," +
                 Ui(UiButton("Small", R"("size": [30, 60], "offset": [-120, 0])") + "," +
                    UiButton("Under", R"("size": [30, 30])") + "," +
                    UiButton("Big", R"("size": [48, 48])"))));
    std::vector<std::string> warnings = SmallTapTargets(f.engine(), kScreen);
    // Stops the test here if the count is wrong, since the lines below index both entries.
    ASSERT_EQ(warnings.size(), 2u);
    // The order counts as well: the UI target is reported before the one in the world.
    EXPECT_NE(warnings[0].find("/UI/Small is 30x60 dp"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("/Pebble"), std::string::npos) << warnings[1];
}

}  // namespace
