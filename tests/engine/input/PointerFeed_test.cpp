#include "engine/input/PointerFeed.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerFeed, APressIsATapAtThePointer) {
    PointerFeed feed;
    InputState in;
    feed.Move({10, 20});
    feed.Button(true);
    auto taps = feed.BeginFrame(in);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], glm::vec2(10, 20));
    EXPECT_TRUE(in.pointerHeld);
    // Still held next frame: no new tap.
    EXPECT_TRUE(feed.BeginFrame(in).empty());
    EXPECT_TRUE(in.pointerHeld);
    feed.Button(false);
    EXPECT_TRUE(feed.BeginFrame(in).empty());
    EXPECT_FALSE(in.pointerHeld);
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
