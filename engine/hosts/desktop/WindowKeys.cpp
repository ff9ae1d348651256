/*
 * Turns GLFW key and mouse button events into window commands, keeping no state between events.
 */
#include "engine/hosts/desktop/WindowKeys.h"

#include <GLFW/glfw3.h>

WindowCommand WindowKeyCommand(int key, int action) {
    // Handled ahead of the press test because its release counts too; a repeat while held gives
    // SpaceDown again.
    if (key == GLFW_KEY_SPACE)
        return action == GLFW_RELEASE ? WindowCommand::SpaceUp : WindowCommand::SpaceDown;
    if (action != GLFW_PRESS) return WindowCommand::None;
    if (key == GLFW_KEY_ESCAPE) return WindowCommand::Back;
    if (key == GLFW_KEY_F11) return WindowCommand::FullScreen;
    return WindowCommand::None;
}

WindowCommand WindowButtonCommand(int button, int action) {
    // The thumb button that browsers take for back.
    if (button == GLFW_MOUSE_BUTTON_4 && action == GLFW_PRESS) return WindowCommand::Back;
    return WindowCommand::None;
}
