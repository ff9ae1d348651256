#pragma once

#include "engine/runtime/LogSink.h"

struct GLFWwindow;
class AssetDatabase;

// Gives the window the game's icon (the launcher's, drawn the same way) at the sizes a window
// manager picks from. A desktop that takes no icons from windows (Wayland) uses the launcher's.
void SetWindowIcon(GLFWwindow* window, const AssetDatabase& assets, const LogSink& log);
