/*
 * Draws the app icon as a tile at 32, 64 and 128 pixels and gives GLFW all three in one call; if
 * one drawing fails, the window gets none.
 */
#include "engine/hosts/desktop/WindowIcon.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <vector>

#include "engine/render/AppIcon.h"

void SetWindowIcon(GLFWwindow* window, const AssetDatabase& assets, const LogSink& log) {
    std::vector<Bitmap> icons;
    for (int size : {32, 64, 128}) {
        Bitmap icon;
        std::string error;
        if (!AppIcon::Draw(assets, size, AppIcon::Shape::Tile, icon, error)) {
            log(LogLevel::Error, "window icon: " + error);
            return;
        }
        icons.push_back(std::move(icon));
    }
    std::vector<GLFWimage> images;
    // These entries only point into the bitmaps' pixels, so icons must stay alive and unchanged
    // until GLFW has copied them.
    for (Bitmap& icon : icons) images.push_back({icon.width, icon.height, icon.rgba.data()});
    glfwSetWindowIcon(window, static_cast<int>(images.size()), images.data());
}
