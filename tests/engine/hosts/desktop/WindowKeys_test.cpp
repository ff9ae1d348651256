// The window's keys and buttons: Escape and the thumb button go back, F11 fills the screen, the
// space key is held and let go; each press is one command, and a key held down (repeats) or
// let go does nothing more, so one press never closes two things.
#include "engine/hosts/desktop/WindowKeys.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

TEST(WindowKeys, EachPressIsOneCommandAndHoldingOrLettingGoAddsNone) {
    struct Case {
        int key, action;
        WindowCommand command;
    };
    const Case keys[] = {
        {GLFW_KEY_ESCAPE, GLFW_PRESS, WindowCommand::Back},
        {GLFW_KEY_ESCAPE, GLFW_REPEAT, WindowCommand::None},
        {GLFW_KEY_ESCAPE, GLFW_RELEASE, WindowCommand::None},
        {GLFW_KEY_F11, GLFW_PRESS, WindowCommand::FullScreen},
        {GLFW_KEY_F11, GLFW_REPEAT, WindowCommand::None},
        {GLFW_KEY_F11, GLFW_RELEASE, WindowCommand::None},
        {GLFW_KEY_SPACE, GLFW_PRESS, WindowCommand::SpaceDown},
        {GLFW_KEY_SPACE, GLFW_REPEAT, WindowCommand::SpaceDown},
        {GLFW_KEY_SPACE, GLFW_RELEASE, WindowCommand::SpaceUp},
        {GLFW_KEY_A, GLFW_PRESS, WindowCommand::None},
        {GLFW_KEY_BACKSPACE, GLFW_PRESS, WindowCommand::None},
    };
    for (const Case& c : keys)
        EXPECT_EQ(WindowKeyCommand(c.key, c.action), c.command) << c.key << " " << c.action;

    const Case buttons[] = {
        {GLFW_MOUSE_BUTTON_4, GLFW_PRESS, WindowCommand::Back},
        {GLFW_MOUSE_BUTTON_4, GLFW_RELEASE, WindowCommand::None},
        {GLFW_MOUSE_BUTTON_5, GLFW_PRESS, WindowCommand::None},
        {GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, WindowCommand::None},  // the pointer's own
        {GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, WindowCommand::None},
    };
    for (const Case& c : buttons)
        EXPECT_EQ(WindowButtonCommand(c.key, c.action), c.command) << c.key << " " << c.action;
}

}  // namespace
