#include "engine/render/ScissorClips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel of a 100x60 framebuffer lies in exactly one strip or in the hidden rectangle.
void ExpectEachPixelOnce(const ScissorClips& clips, glm::ivec4 hidden) {
    const glm::ivec2 size(100, 60);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            int seen =
                x >= hidden.x && x < hidden.x + hidden.z && y >= hidden.y && y < hidden.y + hidden.w
                    ? 1
                    : 0;
            for (const glm::ivec4& s : clips.Strips())
                seen += x >= s.x && x < s.x + s.z && y >= s.y && y < s.y + s.w ? 1 : 0;
            ASSERT_EQ(seen, 1) << "pixel " << x << "," << y;
        }
}

TEST(ScissorClips, StripsAroundAHiddenRectangleShowEveryOtherPixelOnce) {
    struct Case {
        glm::ivec4 hidden, clamped;
        std::size_t strips;
        long long hiddenPx;
    } cases[] = {
        {{10, 5, 80, 50}, {10, 5, 80, 50}, 4, 80 * 50},      // inside: four strips
        {{0, 0, 100, 50}, {0, 0, 100, 50}, 1, 100 * 50},     // along the top, full width: one
        {{-5, -5, 200, 200}, {0, 0, 100, 60}, 0, 100 * 60},  // over it all: none
        {{0, 10, 40, 200}, {0, 10, 40, 50}, 2, 40 * 50},     // off the bottom left corner
        {{120, 10, 10, 10}, {100, 10, 0, 10}, 3, 0},         // beside it: all of it shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hidden " << c.hidden.x << "," << c.hidden.y);
        const ScissorClips clips = ScissorClips::Around(c.hidden, {100, 60});
        EXPECT_EQ(clips.Strips().size(), c.strips);
        EXPECT_EQ(clips.HiddenPx(), c.hiddenPx);
        EXPECT_EQ(clips.ShowsNothing(), c.strips == 0);
        ExpectEachPixelOnce(clips, c.clamped);
    }
}

TEST(ScissorClips, UnclippedShowsEverythingAndHidesNothing) {
    const ScissorClips everywhere;
    EXPECT_FALSE(everywhere.ShowsNothing());
    EXPECT_EQ(everywhere.HiddenPx(), 0);
    int draws = 0;
    everywhere.Each([&](const glm::ivec4* strip) { draws += strip ? 10 : 1; });
    EXPECT_EQ(draws, 1);
}

}  // namespace
