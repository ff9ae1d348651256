#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/Tr.h"

class Engine;
class GameObject;

// Builds the engine's own screens (advertisements, the rating dialog) from the same UI objects
// a scene file places, so they are drawn, laid out and tapped as the game's own UI is.
// Placement: the element hangs from `anchor` of its parent by the same point of itself.
namespace OverlayUi {
struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    // Where it stands on a compact screen (RectTransform's compact placement), if elsewhere.
    struct Compact {
        glm::vec2 anchor{0.5f, 0.5f};
        glm::vec2 offset{0.0f, 0.0f};
        glm::vec2 size{100.0f, 100.0f};
        float below = 0.0f;  // also compact when the area is less tall than this
    };
    std::optional<Compact> compact;
    bool stretchWidth = false;
};

// A root kept across scene loads (its owner removes it), drawn over the whole screen, banner
// strips included, above every canvas of lower sortOrder.
GameObject& Root(Engine& engine, const std::string& name, int sortOrder);
// A plain rectangle; catchesTaps: it swallows the taps that land on it.
GameObject& Box(GameObject& parent, const std::string& name, Place place, Color color,
                bool catchesTaps = true);
// The whole parent rectangle in one colour.
GameObject& Fill(GameObject& parent, const std::string& name, Color color);
// A picture in its own colours; catchesTaps as for Box (a panel behind a dialog takes them).
GameObject& PictureBox(GameObject& parent, const std::string& name, Place place,
                       const Picture& picture, bool catchesTaps = false);
// The label's text is translated when drawn.
GameObject& Label(GameObject& parent, const std::string& name, Place place, const TrText& text,
                  float fontSize, Color color);
// A button on a face picture (the style's Button or ButtonQuiet) with a centred label that
// runs onTap when tapped.
GameObject& Button(GameObject& parent, const std::string& name, Place place, const Picture& face,
                   const TrText& label, float fontSize, Color labelColor,
                   std::function<void()> onTap);
// A button that is all picture (the style's Close): it says what it does by its look.
GameObject& PictureButton(GameObject& parent, const std::string& name, Place place,
                          const Picture& picture, std::function<void()> onTap);
// Makes an existing UI object run onTap on a tap, after whatever its scene bound.
void AddTap(GameObject& object, std::function<void()> onTap);

Color Hex(const char* rrggbb);
// The interface palette's colour of that name (Ink, Cream, Walnut...), from the running game's
// pictures.json, so the engine's screens share the scenes' colours. An assets folder without
// it gives a warning and white.
Color Paint(const std::string& paletteName);
}  // namespace OverlayUi
