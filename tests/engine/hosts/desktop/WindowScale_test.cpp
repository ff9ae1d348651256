// The game's dp on a desktop window at every scale the desktops give: the same layout and the
// same place under the cursor whether a scale of two comes as a window twice the size (X11) or
// as a framebuffer twice the window (Wayland, macOS).
#include "engine/hosts/desktop/WindowScale.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowScale, TheScreenAndTheCursorAreInDpAtEveryScale) {
    struct Case {
        const char* name;
        WindowScale scale;
        glm::vec2 screenDp;
        glm::vec2 cursor;    // screen coordinates
        glm::vec2 cursorDp;  // where it points
    };
    const Case cases[] = {
        {"one pixel a dp", {{390, 844}, {390, 844}, 1.0f}, {390, 844}, {100, 200}, {100, 200}},
        {"twice the scale, a window twice the size",
         {{780, 1688}, {780, 1688}, 2.0f},
         {390, 844},
         {200, 400},
         {100, 200}},
        {"twice the scale, a framebuffer twice the window",
         {{390, 844}, {780, 1688}, 2.0f},
         {390, 844},
         {100, 200},
         {100, 200}},
        {"one and a half", {{585, 1266}, {585, 1266}, 1.5f}, {390, 844}, {585, 1266}, {390, 844}},
        {"a scale too small to believe",
         {{100, 100}, {100, 100}, 0.0f},
         {400, 400},
         {10, 0},
         {40, 0}},
        {"minimised", {{0, 0}, {0, 0}, 2.0f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.scale.ScreenDp(), c.screenDp);
        EXPECT_EQ(c.scale.CursorDp(c.cursor), c.cursorDp);
    }
}

}  // namespace
