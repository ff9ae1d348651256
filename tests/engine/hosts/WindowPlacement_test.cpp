/*
 * Checks which size WindowPlacement picks for a new window, and that a size survives being written
 * as text and read back, all by plain calls with no window opened.
 */
#include "engine/hosts/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

struct OpeningCase {
    const char* name;
    // Left empty when no size was asked for or none is remembered.
    std::optional<glm::ivec2> asked, remembered;
    glm::ivec2 room;
    glm::ivec2 expected;
};

TEST(WindowPlacement, OpensAtTheAskedSizeElseTheRememberedOneElseTheLargestUprightFit) {
    // The fitted size keeps 390:844 and drops fractions: 768 * 390 / 844 is 354.9, giving 354. A
    // remembered size too big either way is discarded, not shrunk, while an asked size stays even
    // when taller than the room.
    const OpeningCase cases[] = {
        {"a 1366x768 screen: as tall as it is", {}, {}, {1366, 768}, {354, 768}},
        {"a frame and a panel take their part", {}, {}, {1366, 768 - 28 - 32}, {327, 708}},
        {"a tall narrow screen: as wide as it is", {}, {}, {300, 2000}, {300, 649}},
        {"exactly the phone", {}, {}, {390, 844}, {390, 844}},
        {"the remembered size, where it fits", {}, glm::ivec2{500, 700}, {1366, 768}, {500, 700}},
        {"a remembered size wider than the screen",
         {},
         glm::ivec2{1400, 700},
         {1366, 768},
         {354, 768}},
        {"a remembered size taller than the screen",
         {},
         glm::ivec2{400, 800},
         {1366, 768},
         {354, 768}},
        {"the asked size over everything",
         glm::ivec2{390, 844},
         glm::ivec2{500, 700},
         {1366, 768},
         {390, 844}},
        {"a tiny screen: never under the least size", {}, {}, {100, 100}, {240, 320}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::ivec2 size = WindowPlacement::OpeningSize(c.asked, c.remembered, c.room);
        EXPECT_EQ(size.x, c.expected.x);
        EXPECT_EQ(size.y, c.expected.y);
    }
}

TEST(WindowPlacement, TheRememberedSizeReadsBackOnlyAsItWasWritten) {
    EXPECT_EQ(WindowPlacement::ParseSize(WindowPlacement::FormatSize({480, 640})),
              glm::ivec2(480, 640));
    // The last few are refused for different reasons: 100x640, 480x100 and 20000x640 are well
    // formed but out of range, and 4.5 is not whole.
    for (const char* bad : {"", "480", "480x", "x640", "480x640x2", "480 x 640", "-480x640",
                            "480x640 ", "100x640", "480x100", "20000x640", "4.5x640"})
        EXPECT_FALSE(WindowPlacement::ParseSize(bad).has_value()) << bad;
}

}  // namespace
