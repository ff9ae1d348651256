/*
 * Checks that picking, the choice of view camera, the UI layout and lookup by path stay true to a
 * scene that changes after loading. The cases share one pattern: load a fresh scene, query it once
 * so that whatever is remembered gets filled in, apply one change, then query again and compare.
 * The first query matters, since without it a stale answer could not show. The layout cases count
 * layouts instead, so they catch needless work as well as missed updates. Changes that take effect
 * at a frame's end run a frame before the second query.
 */
#include "engine/runtime/SceneIndex.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Picking.h"
#include "engine/input/UiLayout.h"
#include "engine/input/UiLayoutCache.h"
#include "engine/input/ViewCamera.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Clickable.h"
#include "platform/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

const glm::vec2 kScreen{390.0f, 844.0f};
// Half of 390 by 844 is (195, 422), the point whose ray runs down the middle of the view through
// the box and the wall.
const glm::vec2 kCentre = kScreen * 0.5f;

// A camera, a box 4 m ahead and a wall 9 m ahead, both in the middle of the view, a button at
// the bottom left and a hidden one at the top right, under a canvas group that blocks taps.
const char* const kRoom = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera", "isMain": true}]},
  {"name": "Box", "position": [0, 0, 4], "components": [{"class": "BoxCollider"}, {"class": "Clickable"}]},
  {"name": "Wall", "position": [0, 0, 9], "components": [{"class": "BoxCollider", "size": [8, 8, 1]}, {"class": "Clickable"}]},
  {"name": "Shelf", "active": false, "position": [0, 0, 6]},
  {"name": "UI", "components": [{"class": "Canvas"}, {"class": "CanvasGroup"}], "children": [
    {"name": "Button", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [60, 60]},
                                      {"class": "Image"}, {"class": "Clickable"}]},
    {"name": "Hidden", "active": false, "components": [{"class": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "size": [60, 60]},
                                      {"class": "Image"}, {"class": "Clickable"}]}]}]})";

// Gives null when the tap lands on nothing. Cases also call it midway through a change, to have
// the lists read before the last step.
GameObject* Picked(EngineFixture& f, glm::vec2 point) {
    return PickAt(f.engine(), point, kScreen).object;
}

// The shelf, activated, with the box moved onto it where it stood, once a tap has found it there.
GameObject& OnTheShelf(EngineFixture& f) {
    GameObject& shelf = f.Object("/Shelf");
    shelf.SetActive(true);
    // The box keeps its world place at z 4 under a shelf at z 6, so its local position becomes (0,
    // 0, -2). The cases that move or turn the shelf depend on that offset.
    f.Object("/Box").transform().SetParent(&shelf.transform());
    EXPECT_EQ(Picked(f, kCentre), &f.Object("/Shelf/Box"));
    return shelf;
}

// The lists follow the scene as it changes after its load: every case picks once before its
// change (so nothing is read from a list made before it) and then where the change shows.
TEST(SceneIndex, TapsFollowObjectsAsTheyJoinLeaveMoveAndChange) {
    struct Case {
        const char* name;
        std::function<void(EngineFixture&)> change;
        // Where to tap after the change, which need not be where the tap went before it.
        glm::vec2 point;
        const char* expected;  // "" for nothing
    };
    // Screen y grows downwards: 30 up from the bottom edge is 844 - 30 = 814, and 30 in from the
    // right is 390 - 30 = 360. Both points fall in the middle of a 60 by 60 corner button.
    const glm::vec2 bottomLeft{30.0f, 814.0f}, topRight{360.0f, 30.0f};
    const Case cases[] = {
        {"a box made in code takes the tap in front of the others",
         [](EngineFixture& f) {
             GameObject& near = f.engine().AddRoot(std::make_unique<GameObject>("Near"));
             // At z 2 it stands between the camera and the box at z 4.
             near.transform().SetLocalPosition({0, 0, 2});
             near.AddComponent<BoxCollider>();
             near.AddComponent<Clickable>();
         },
         kCentre, "/Near"},
        {"a collider added to an object of the scene counts",
         [](EngineFixture& f) {
             GameObject& shelf = f.Object("/Shelf");
             // The collider joins while the shelf is still inactive, and activation comes after.
             // With the box switched off, the shelf at z 6 is the nearest thing before the wall at
             // z 9. It has no Clickable, yet the pick reports it.
             shelf.AddComponent<BoxCollider>();
             shelf.SetActive(true);
             f.Object("/Box").SetActive(false);
         },
         kCentre, "/Shelf"},
        {"an object moved in front under another parent counts",
         [](EngineFixture& f) {
             auto near = std::make_unique<GameObject>("Near");
             // The collider is added before the object belongs to any scene, so it can be known
             // only through the AddChild below. With no position of its own, it stands at the
             // shelf's z 2.
             near->AddComponent<BoxCollider>();
             GameObject& shelf = f.Object("/Shelf");
             shelf.SetActive(true);
             shelf.transform().SetLocalPosition({0, 0, 2});
             shelf.AddChild(std::move(near));
         },
         kCentre, "/Shelf/Near"},
        {"a destroyed box is gone after its frame",
         [](EngineFixture& f) {
             f.Object("/Box").Destroy();
             // The destroyed object leaves the scene as the frame runs, so the pick comes after
             // it.
             f.Frames(1);
         },
         kCentre, "/Wall"},
        {"a wall moved in front of the box takes the tap",
         [](EngineFixture& f) {
             f.Object("/Wall").transform().SetLocalPosition({0, 0, 2});
         },
         kCentre, "/Wall"},
        {"a box moved aside lets the tap through",
         [](EngineFixture& f) {
             f.Object("/Box").transform().SetLocalPosition({3, 0, 4});
         },
         kCentre, "/Wall"},
        {"a box widened by its scale reaches into the ray",
         [](EngineFixture& f) {
             Transform& box = f.Object("/Box").transform();
             box.SetLocalPosition({0.8f, 0, 4});
             // The move alone must leave the ray clear, and this pick has the lists read with the
             // box at 0.8. Only the scale changes after it, so a hit proves the scale was noticed:
             // three times the half width must reach past 0.8.
             ASSERT_EQ(Picked(f, kCentre), &f.Object("/Wall"));
             box.SetLocalScale({3, 1, 1});
         },
         kCentre, "/Box"},
        {"a parent moved carries its child's collider away",
         [](EngineFixture& f) {
             // The box goes along to (5, 0, 4), although its own local values did not change.
             OnTheShelf(f).transform().SetLocalPosition({5, 0, 6});
         },
         kCentre, "/Wall"},
        {"a parent turned swings its child's collider out of the ray",
         [](EngineFixture& f) {
             // A quarter turn about y carries the box's local (0, 0, -2) to (-2, 0, 0), so it ends
             // at (-2, 0, 6), beside the ray.
             OnTheShelf(f).transform().SetLocalEulerAngles({0, 90, 0});
         },
         kCentre, "/Wall"},
        {"a collider disabled after taps is skipped",
         [](EngineFixture& f) { f.Object("/Box").GetComponent<BoxCollider>()->enabled = false; },
         kCentre, "/Wall"},
        {"a parent deactivated after taps hides its child",
         [](EngineFixture& f) { OnTheShelf(f).SetActive(false); }, kCentre, "/Wall"},
        {"a box moved under a camera-drawn canvas stands in front of its UI",
         [](EngineFixture& f) {
             f.Object("/UI").GetComponent<Canvas>()->renderCamera =
                 f.Object("/Camera").GetComponent<Camera>();
             auto* r = f.Object("/UI/Button").GetComponent<RectTransform>();
             r->anchor = r->pivot = {0.5f, 0.5f};
             // The frame and the pick after it settle the button in the centre in front of the
             // box, so the reparenting is the one change left to show.
             f.Frames(1);
             ASSERT_EQ(Picked(f, kCentre), &f.Object("/UI/Button"));
             f.Object("/Box").transform().SetParent(&f.Object("/UI").transform());
         },
         kCentre, "/UI/Box"},
        {"a box moved under an inactive parent is out of reach",
         [](EngineFixture& f) { f.Object("/Box").SetParent(&f.Object("/Shelf")); }, kCentre,
         "/Wall"},
        {"a button moved by its rectangle is found where it went",
         [](EngineFixture& f) {
             auto* r = f.Object("/UI/Button").GetComponent<RectTransform>();
             r->anchor = r->pivot = {1, 1};
         },
         topRight, "/UI/Button"},
        {"a button activated takes the tap",
         [](EngineFixture& f) { f.Object("/UI/Hidden").SetActive(true); }, topRight, "/UI/Hidden"},
        {"a group that stops blocking lets the tap through to the world",
         [](EngineFixture& f) {
             auto* r = f.Object("/UI/Button").GetComponent<RectTransform>();
             // Anchor and pivot move together, so the button sits wholly inside the top right
             // corner, where the hidden one is still inactive.
             r->anchor = r->pivot = {0.5f, 0.5f};
             f.Frames(1);
             ASSERT_EQ(Picked(f, kCentre), &f.Object("/UI/Button"));
             // The button still covers the centre, but its group, set on the parent, no longer
             // stops the tap, which goes on to the box.
             f.Object("/UI").GetComponent<CanvasGroup>()->blocksTaps = false;
         },
         kCentre, "/Box"},
        {"insets move the game's canvas", [](EngineFixture& f) { f.engine().SetUiInsets(0, 100); },
         bottomLeft, ""},
        {"a camera turned away in code becomes the view",
         [](EngineFixture& f) {
             GameObject& other = f.engine().AddRoot(std::make_unique<GameObject>("Other"));
             other.transform().SetLocalEulerAngles({0, 180, 0});
             // Depth 1 puts it ahead of the scene's camera, even though that one is marked main.
             // Turned by 180 degrees it looks along -z, away from everything in the room.
             other.AddComponent<Camera>()->depth = 1;
         },
         kCentre, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.Load(kRoom);
        // These two picks fill the world and the UI lists before the change, and show that both
        // answers start out right.
        ASSERT_EQ(Picked(f, kCentre), &f.Object("/Box"));
        ASSERT_EQ(Picked(f, bottomLeft), &f.Object("/UI/Button"));
        c.change(f);
        // Looked up after the change, since a path such as /Shelf/Near exists only then.
        GameObject* expected = *c.expected ? &f.Object(c.expected) : nullptr;
        EXPECT_EQ(Picked(f, c.point), expected)
            << "picked " << (Picked(f, c.point) ? Picked(f, c.point)->Path() : "nothing");
    }
}

TEST(SceneIndex, TheViewCameraFallsBackWhenTheHigherOneGoes) {
    EngineFixture f;
    // Neither camera is marked main, so depth decides: Close, at 2, wins until it is destroyed.
    f.Load(R"({"objects": [{"name": "Main", "components": [{"class": "Camera"}]},
                           {"name": "Close", "components": [{"class": "Camera", "depth": 2}]}]})");
    EXPECT_EQ(&FindViewCamera(f.engine())->gameObject(), &f.Object("/Close"));
    f.Object("/Close").Destroy();
    f.Frames(1);
    EXPECT_EQ(&FindViewCamera(f.engine())->gameObject(), &f.Object("/Main"));
}

// Laying out walks every canvas and allocates; a frame in which nothing moved must not.
TEST(SceneIndex, TheLayoutIsLaidOutAgainOnlyWhenSomethingItReadsChanged) {
    struct Case {
        const char* name;
        std::function<void(EngineFixture&)> change;
        bool laysOut;
    };
    const Case cases[] = {
        {"frames and taps on the world",
         [](EngineFixture& f) {
             // The tap lands on the box in the world, and neither it nor the frames touch anything
             // the layout reads.
             TapAt(f.engine(), kCentre, kScreen);
             f.Frames(3);
         },
         false},
        {"a world object moved",
         [](EngineFixture& f) {
             f.Object("/Box").transform().SetLocalPosition({1, 0, 4});
         },
         false},
        {"a rectangle resized",
         [](EngineFixture& f) {
             f.Object("/UI/Button").GetComponent<RectTransform>()->size.x = 70;
         },
         true},
        {"a group faded",
         [](EngineFixture& f) { f.Object("/UI").GetComponent<CanvasGroup>()->alpha = 0.5f; }, true},
        {"an element activated", [](EngineFixture& f) { f.Object("/UI/Hidden").SetActive(true); },
         true},
        {"an element deactivated",
         [](EngineFixture& f) { f.Object("/UI/Button").SetActive(false); }, true},
        {"the insets changed", [](EngineFixture& f) { f.engine().SetUiInsets(50, 50); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.Load(kRoom);
        UiLayoutCache& cache = f.engine().Index().Layout();
        LayoutUi(f.engine(), kScreen);
        // The count after the first layout is the baseline, so the test does not depend on how
        // many layouts loading took.
        const std::uint64_t layouts = cache.Layouts();
        LayoutUi(f.engine(), kScreen);
        EXPECT_EQ(cache.Layouts(), layouts) << "laid out again with nothing changed";
        c.change(f);
        LayoutUi(f.engine(), kScreen);
        // Asks only whether the count rose, so a change that leads to more than one layout still
        // passes.
        EXPECT_EQ(cache.Layouts() > layouts, c.laysOut);
    }
    // Kept out of the table because the screen size is an argument of the call, not a change to
    // the scene.
    EngineFixture f;
    f.Load(kRoom);
    LayoutUi(f.engine(), kScreen);
    const std::uint64_t layouts = f.engine().Index().Layout().Layouts();
    LayoutUi(f.engine(), {400.0f, 800.0f});
    EXPECT_GT(f.engine().Index().Layout().Layouts(), layouts) << "a new screen size";
}

}  // namespace

// Paths found once are remembered; what stands at a path must still be what a search finds.
TEST(SceneIndex, AnObjectFoundByPathIsFoundThereOnlyWhileItStandsThere) {
    struct Case {
        const char* name;
        std::function<void(EngineFixture&)> change;
        const char* path;
        const char* expected;  // the new path of what is found there, "" for nothing
    };
    const Case cases[] = {
        {"renamed", [](EngineFixture& f) { f.Object("/Room/Box").name = "Crate"; }, "/Room/Box",
         ""},
        {"renamed, at its new name", [](EngineFixture& f) { f.Object("/Room/Box").name = "Crate"; },
         "/Room/Crate", "/Room/Crate"},
        {"moved to another room",
         [](EngineFixture& f) { f.Object("/Room/Box").SetParent(&f.Object("/Hall")); }, "/Room/Box",
         ""},
        {"destroyed, before its frame ends",
         [](EngineFixture& f) { f.Object("/Room/Box").Destroy(); }, "/Room/Box", ""},
        {"destroyed and made again",
         [](EngineFixture& f) {
             f.Object("/Room/Box").Destroy();
             f.Frames(1);
             // A different object now stands at the remembered path, so the lookup must give the
             // new one; the check on IsDestroyed below rules out the old.
             f.Object("/Room").AddChild(std::make_unique<GameObject>("Box"))->name = "Box";
         },
         "/Room/Box", "/Room/Box"},
        {"its room destroyed", [](EngineFixture& f) { f.Object("/Room").Destroy(); }, "/Room/Box",
         ""},
        // A path names objects from the top: without its leading slash it names nothing.
        {"a path without its leading slash", [](EngineFixture&) {}, "xRoom/Box", ""},
        {"a relative path", [](EngineFixture&) {}, "Room/Box", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.Load(
            R"({"objects": [{"name": "Room", "children": [{"name": "Box"}]}, {"name": "Hall"}]})");
        // This first lookup gets the path remembered, so that the one after the change could
        // return a stale object.
        GameObject* before = f.engine().FindObject("/Room/Box");
        ASSERT_NE(before, nullptr);
        c.change(f);
        GameObject* found = f.engine().FindObject(c.path);
        if (!*c.expected) {
            // The streamed Path() is evaluated only when the check fails, which is when found is
            // not null.
            EXPECT_EQ(found, nullptr) << found->Path();
        } else {
            ASSERT_NE(found, nullptr);
            // Comparing the found object's current path, not its address, also suits the case
            // where the box was made anew.
            EXPECT_EQ(found->Path(), c.expected);
            EXPECT_FALSE(found->IsDestroyed());
        }
    }
}
