#pragma once

// What the window's keys and mouse buttons do in the game. Only a press counts for back and
// for full screen, so a key held down or let go does not close a second thing.
enum class WindowCommand { None, SpaceDown, SpaceUp, Back, FullScreen };

// From GLFW's key and action codes.
WindowCommand WindowKeyCommand(int key, int action);
// From GLFW's mouse button and action codes; the left button is the pointer's, not a command.
WindowCommand WindowButtonCommand(int button, int action);
