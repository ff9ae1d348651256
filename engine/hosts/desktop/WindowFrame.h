#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/hosts/desktop/WindowScale.h"

struct GLFWwindow;
struct GLFWmonitor;

// The window's sizes and scale as they stand: a window moved to another screen changes them.
WindowScale ScaleOf(GLFWwindow* window);

// The game window's size and place on the screen: the size it opens at on the screen's work
// area, full screen with F11 and back, and the size it has as a window, which the next run
// opens at. Sizes are the content's, in dp (as WindowScale counts them).
class WindowFrame {
  public:
    explicit WindowFrame(GLFWwindow* window) : window_(window) {}

    // Sizes the window (created hidden) for the screen it opens on, centres it on that
    // screen's work area, and shows it.
    void Open(std::optional<glm::ivec2> askedDp, std::optional<glm::ivec2> rememberedDp);
    void ToggleFullScreen();
    bool FullScreen() const { return fullScreen_; }
    // The content's size now, and the size it has (or had, while full screen) as a window.
    glm::vec2 SizeDp() const;
    glm::ivec2 WindowedDp() const;
    // The player resizes the content to `dp`: false with the reason when the window system
    // does not make it so within 2 s, or the window is full screen.
    bool Resize(glm::ivec2 dp, std::string& error);

  private:
    // Screen coordinates per dp, across and down.
    glm::vec2 CoordinatesPerDp() const;
    GLFWmonitor* MonitorUnder() const;

    GLFWwindow* window_;
    bool fullScreen_ = false;
    // Where the window stood before full screen, in screen coordinates, to go back to.
    glm::ivec2 windowedPos_{0}, windowedSize_{0};
};
