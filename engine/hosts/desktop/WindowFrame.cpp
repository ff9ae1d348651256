/*
 * Sizes, places and shows a GLFW window, switches it between windowed and full screen, and resizes
 * it on request. Callers speak in dp while GLFW's window calls take screen coordinates, so sizes
 * cross over through CoordinatesPerDp, which is measured afresh at each use. ToggleFullScreen
 * saves the windowed rectangle before it leaves it, and fullScreen_ then decides what WindowedDp
 * reports and whether Resize may act.
 */
#include "engine/hosts/desktop/WindowFrame.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>

#include "engine/hosts/WindowPlacement.h"

namespace {
// Rounds to the nearest coordinate instead of cutting off: 335 dp at 1.25 per dp is 418.75 and
// becomes 419.
glm::ivec2 ToScreen(glm::vec2 dp, glm::vec2 perDp) {
    return glm::ivec2(glm::round(dp * perDp));
}
}  // namespace

WindowScale ScaleOf(GLFWwindow* window) {
    WindowScale scale;
    glfwGetWindowSize(window, &scale.window.x, &scale.window.y);
    glfwGetFramebufferSize(window, &scale.framebuffer.x, &scale.framebuffer.y);
    glfwGetWindowContentScale(window, &scale.contentScale, nullptr);
    return scale;
}

glm::vec2 WindowFrame::CoordinatesPerDp() const {
    const WindowScale scale = ScaleOf(window_);
    // A window and framebuffer 800 wide at content scale 2 give 800 / 400 dp = 2; a window of 400
    // with the same framebuffer gives 1. The floor of 1 keeps the ratio above zero, since callers
    // divide by it.
    return glm::vec2(glm::max(scale.window, glm::ivec2(1))) / scale.ScreenDp();
}

void WindowFrame::Open(std::optional<glm::ivec2> askedDp, std::optional<glm::ivec2> rememberedDp) {
    const glm::vec2 scale = CoordinatesPerDp();
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    glm::ivec2 areaPos{0}, areaSize{0};
    if (monitor) glfwGetMonitorWorkarea(monitor, &areaPos.x, &areaPos.y, &areaSize.x, &areaSize.y);
    // The frame the window manager puts round the content (asked of it before the window is
    // shown) takes its part of the work area too.
    int left = 0, top = 0, right = 0, bottom = 0;
    glfwGetWindowFrameSize(window_, &left, &top, &right, &bottom);
    const glm::ivec2 room = areaSize - glm::ivec2(left + right, top + bottom);
    // With no monitor the area stays zero, so the room is not positive: the portrait size stands
    // in for it and the window is not positioned.
    const bool known = room.x > 0 && room.y > 0;
    const glm::ivec2 roomDp =
        known ? glm::ivec2(glm::vec2(room) / scale) : WindowPlacement::kPortrait;
    const glm::ivec2 size =
        ToScreen(WindowPlacement::OpeningSize(askedDp, rememberedDp, roomDp), scale);
    const glm::ivec2 least = ToScreen(glm::vec2(WindowPlacement::kSmallest), scale);
    glfwSetWindowSizeLimits(window_, least.x, least.y, GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwSetWindowSize(window_, size.x, size.y);
    if (known) {
        // GLFW positions the content, not the frame, hence the added left and top. With a room of
        // 1910, a width of 400 and a left border of 5, x is the area's left + 5 + 755. A window
        // larger than the room gets no spare and starts at the area's corner.
        const glm::ivec2 spare = glm::max(room - size, glm::ivec2(0));
        glfwSetWindowPos(window_, areaPos.x + left + spare.x / 2, areaPos.y + top + spare.y / 2);
    }
    glfwShowWindow(window_);
}

// Picks the monitor that shares the largest area with the window; on a tie the earlier one stays.
// With no overlap at all it falls back to the primary monitor, which may be null.
GLFWmonitor* WindowFrame::MonitorUnder() const {
    glm::ivec2 pos{0}, size{0};
    glfwGetWindowPos(window_, &pos.x, &pos.y);
    glfwGetWindowSize(window_, &size.x, &size.y);
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    GLFWmonitor* best = glfwGetPrimaryMonitor();
    long long bestOverlap = 0;
    for (int i = 0; i < count; ++i) {
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (!mode) continue;
        glm::ivec2 at{0};
        glfwGetMonitorPos(monitors[i], &at.x, &at.y);
        const glm::ivec2 lo = glm::max(pos, at);
        const glm::ivec2 hi = glm::min(pos + size, at + glm::ivec2(mode->width, mode->height));
        // Both sides are tested first because two negative extents would multiply into a positive
        // area.
        const long long overlap =
            hi.x > lo.x && hi.y > lo.y ? static_cast<long long>(hi.x - lo.x) * (hi.y - lo.y) : 0;
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = monitors[i];
        }
    }
    return best;
}

void WindowFrame::ToggleFullScreen() {
    if (fullScreen_) {
        glfwSetWindowMonitor(window_, nullptr, windowedPos_.x, windowedPos_.y, windowedSize_.x,
                             windowedSize_.y, GLFW_DONT_CARE);
        fullScreen_ = false;
        return;
    }
    GLFWmonitor* monitor = MonitorUnder();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    // Read before the switch, since afterwards GLFW reports the full screen rectangle.
    glfwGetWindowPos(window_, &windowedPos_.x, &windowedPos_.y);
    glfwGetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
    // The screen's own mode: the game fills it without changing it.
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    fullScreen_ = true;
}

glm::vec2 WindowFrame::SizeDp() const {
    return ScaleOf(window_).ScreenDp();
}

glm::ivec2 WindowFrame::WindowedDp() const {
    if (fullScreen_) return glm::ivec2(glm::round(glm::vec2(windowedSize_) / CoordinatesPerDp()));
    return glm::ivec2(glm::round(SizeDp()));
}

bool WindowFrame::Resize(glm::ivec2 dp, std::string& error) {
    if (fullScreen_) {
        error = "the window is full screen (key f11 makes it a window again)";
        return false;
    }
    const glm::ivec2 wanted = ToScreen(glm::vec2(dp), CoordinatesPerDp());
    glfwSetWindowSize(window_, wanted.x, wanted.y);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    glm::ivec2 now{0};
    for (;;) {
        glfwGetWindowSize(window_, &now.x, &now.y);
        // The window system may apply the new size later or alter it, so the size is polled until
        // it matches exactly or time runs out. Waiting also processes events, so the window's
        // callbacks can run inside this call.
        if (now == wanted || std::chrono::steady_clock::now() > deadline) break;
        glfwWaitEventsTimeout(0.02);
    }
    if (now == wanted) return true;
    error = "the window system kept the window at " + std::to_string(now.x) + "x" +
            std::to_string(now.y) + " px";
    return false;
}
