#include "engine/hosts/desktop/GameWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

GLFWwindow* OpenGameWindow(int width, int height, bool shown) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, shown ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    // The class the launcher entry names (StartupWMClass), so the dock groups the window with it.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, "hearthside");
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "hearthside");
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // Through EGL the context comes up in about half the time GLX takes with Mesa, which is
    // most of the wait for the first frame.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    GLFWwindow* window = glfwCreateWindow(width, height, "Hearthside", nullptr, nullptr);
    if (window) return window;
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
    window = glfwCreateWindow(width, height, "Hearthside", nullptr, nullptr);
    if (window) return window;
    // No GLES on this display: desktop GL 3.3 runs the same "300 es" shaders through
    // ARB_ES3_compatibility.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    return glfwCreateWindow(width, height, "Hearthside", nullptr, nullptr);
}
