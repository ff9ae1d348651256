#include "engine/input/PointerFeed.h"

#include <gtest/gtest.h>

namespace {

// A phone's tap: the finger goes down and comes up, and the tap is where it went down; a
// finger that travels 10 dp or more before it lifts drags instead, carrying all of its travel.
TEST(PointerFeed, APressLetGoNearWhereItWentDownIsATapThereAndOneFurtherDrags) {
    struct Case {
        const char* name;
        glm::vec2 travel;
        bool tap;
    };
    const Case cases[] = {
        {"still", {0, 0}, true},
        {"9 dp aside", {9, 0}, true},
        {"under 10 dp across", {7, -7}, true},
        {"10 dp down", {0, 10}, false},
        {"far", {-60, 90}, false},
    };
    for (const Case& c : cases) {
        PointerFeed feed;
        InputState in;
        feed.Move({10, 20});
        feed.Button(true);
        EXPECT_TRUE(feed.BeginFrame(in).empty()) << c.name << ": no tap while held";
        EXPECT_TRUE(in.pointerHeld);
        const std::uint32_t hold = in.hold;
        feed.Move(glm::vec2(10, 20) + c.travel * 0.5f);
        feed.Move(glm::vec2(10, 20) + c.travel);
        feed.BeginFrame(in);
        EXPECT_EQ(in.dragDp, c.tap ? glm::vec2(0.0f) : c.travel) << c.name;
        EXPECT_EQ(in.holdStartDp, glm::vec2(10, 20)) << c.name;
        EXPECT_EQ(in.hold, hold) << c.name << ": the same hold";
        feed.Button(false);
        auto taps = feed.BeginFrame(in);
        EXPECT_FALSE(in.pointerHeld);
        EXPECT_EQ(in.dragDp, glm::vec2(0.0f)) << c.name << ": a drag's travel is one frame's";
        ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.name;
        if (c.tap) {
            EXPECT_EQ(taps[0], glm::vec2(10, 20)) << c.name;
        }
        // The next press is a hold of its own.
        feed.Button(true);
        feed.BeginFrame(in);
        EXPECT_NE(in.hold, hold) << c.name;
    }
}

TEST(PointerFeed, DraggingFeedsTheAxesInThirtiesOfDpWithUpPositive) {
    PointerFeed feed;
    InputState in;
    feed.Move({100, 100});
    feed.Move({150, 100});  // not held: no travel
    feed.Button(true);
    feed.Move({170, 90});
    feed.Move({240, 40});
    feed.BeginFrame(in);
    EXPECT_FLOAT_EQ(in.axesMove.x, 3.0f);
    EXPECT_FLOAT_EQ(in.axesMove.y, 2.0f);
    feed.BeginFrame(in);
    EXPECT_EQ(in.axesMove, glm::vec2(0.0f));
}

// A script's drag continues a hold: the pointer moves held down, with no press and so no tap.
TEST(PointerFeed, AScriptedDragHoldsWithoutATap) {
    PointerFeed feed;
    InputState in;
    feed.Move({200, 300});
    feed.Drag({-60, 90});
    EXPECT_TRUE(feed.BeginFrame(in).empty());
    EXPECT_TRUE(in.pointerHeld);
    EXPECT_EQ(in.pointerDp, glm::vec2(140, 390));
    EXPECT_FLOAT_EQ(in.axesMove.x, -2.0f);
    EXPECT_FLOAT_EQ(in.axesMove.y, -3.0f);
    EXPECT_EQ(in.dragDp, glm::vec2(-60, 90)) << "a drag from the first dp";
    EXPECT_EQ(in.holdStartDp, glm::vec2(200, 300));
    feed.Button(false);
    EXPECT_TRUE(feed.BeginFrame(in).empty()) << "letting go of a drag is no tap";
}

// A touch the system takes away (a gesture of its own, a dialog) ends the hold with no tap.
TEST(PointerFeed, ACancelledPressIsNoTap) {
    PointerFeed feed;
    InputState in;
    feed.Move({10, 20});
    feed.Button(true);
    feed.BeginFrame(in);
    feed.Cancel();
    EXPECT_TRUE(feed.BeginFrame(in).empty());
    EXPECT_FALSE(in.pointerHeld);
    feed.Button(false);  // a late let go of nothing
    EXPECT_TRUE(feed.BeginFrame(in).empty());
}

TEST(PointerFeed, AHeldSpaceKeyGoesDownOnce) {
    PointerFeed feed;
    InputState in;
    feed.SpaceKey(true);
    feed.BeginFrame(in);
    EXPECT_TRUE(in.spaceDown);
    feed.SpaceKey(true);  // the system's key repeat
    feed.BeginFrame(in);
    EXPECT_FALSE(in.spaceDown);
    feed.SpaceKey(false);
    feed.SpaceKey(true);
    feed.BeginFrame(in);
    EXPECT_TRUE(in.spaceDown);
}

}  // namespace
