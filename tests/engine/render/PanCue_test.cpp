// The cue that the world view goes on past the screen: an edge's chevron only where there is
// more past it, and a scroll bar whose thumb is the part in view.
#include "engine/render/PanCue.h"

#include <gtest/gtest.h>

#include "engine/input/ScreenFrame.h"
#include "engine/input/WorldPan.h"

namespace {

ScreenFrame Frame(glm::vec4 game, float scale = 1.0f) {
    ScreenFrame f;
    f.safe = f.game = game;
    f.scale = scale;
    return f;
}

TEST(PanCue, ShowsWhatLiesBeyondEachEdgeAndWhereTheWindowStands) {
    const ScreenFrame sideways = Frame({0, 0, 844, 390});
    const float reach = WorldPan::Reach(sideways);
    ASSERT_FLOAT_EQ(reach, 227.0f);
    struct Case {
        const char* name;
        float offset;
        bool above, below;
        float thumbMiddle;  // of the track, 0 at its top and 1 at its bottom
    };
    const Case cases[] = {
        {"centred", 0.0f, true, true, 0.5f},
        {"at the top of the view", reach, false, true, 390.0f / 844.0f * 0.5f},
        {"at its bottom", -reach, true, false, 1.0f - 390.0f / 844.0f * 0.5f},
    };
    for (const Case& c : cases) {
        const PanCue cue = PanCue::For(sideways, reach, c.offset);
        EXPECT_EQ(cue.moreAbove, c.above) << c.name;
        EXPECT_EQ(cue.moreBelow, c.below) << c.name;
        EXPECT_EQ(cue.triangles.size() % 3, 0u) << c.name;
        // The track runs 8 dp inside the game area's top and bottom.
        const float track = 390.0f - 16.0f;
        EXPECT_NEAR(cue.thumb.w, track * 390.0f / 844.0f, 0.01f) << c.name;
        EXPECT_NEAR((cue.thumb.y + cue.thumb.w * 0.5f - 8.0f) / track, c.thumbMiddle, 1e-4f)
            << c.name;
        EXPECT_GT(cue.thumb.x, 844.0f - 8.0f) << c.name << ": along the right edge";
    }
    // A shade and a chevron (two arms on a halo) for an edge: one edge's worth fewer.
    EXPECT_LT(PanCue::For(sideways, reach, reach).triangles.size(),
              PanCue::For(sideways, reach, 0.0f).triangles.size());
}

TEST(PanCue, NothingWhereTheViewFits) {
    const ScreenFrame reference = Frame({0, 0, 390, 844});
    EXPECT_FLOAT_EQ(WorldPan::Reach(reference), 0.0f);
    const PanCue cue = PanCue::For(reference, 0.0f, 0.0f);
    EXPECT_TRUE(cue.triangles.empty());
    EXPECT_FALSE(cue.moreAbove || cue.moreBelow);
    // A tablet's taller game area than the view at its scale: nothing either.
    EXPECT_FLOAT_EQ(WorldPan::Reach(Frame({0, 0, 768, 1024}, 1.2f)), 0.0f);
}

}  // namespace
