#pragma once

struct GLFWwindow;

// The game's window with its GL context (GLES 3 through EGL, else the native API, else desktop
// GL 3.3 core), not yet current; null when the display offers none. glfwInit must have
// succeeded. The start-up benchmark opens its bare window here too, so both measure the same
// context.
// A window opened hidden is shown by its owner once it has its size and place.
GLFWwindow* OpenGameWindow(int width, int height, bool shown = true);
