#pragma once

#include <string>

#include "engine/render/Bitmap.h"

class AssetDatabase;

// The game's icon: the title screen's emblem (the "TitleEmblem" picture) on a wooden tile,
// drawn by the picture code at any size, so the launcher, the window and the web page show
// the same art as the game with nothing drawn elsewhere.
class AppIcon {
  public:
    enum class Shape {
        Tile,      // a rounded tile with a clear margin (desktop launchers, the window)
        Maskable,  // full bleed, the emblem inside the middle circle a phone's mask keeps
    };
    // False with a message when the emblem is missing or does not draw.
    static bool Draw(const AssetDatabase& assets, int sizePx, Shape shape, Bitmap& out,
                     std::string& error);
};
