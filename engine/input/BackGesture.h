#pragma once

#include <glm/vec2.hpp>
#include <string>

class Engine;
class GameObject;

// The back gesture (a phone's back, Escape or the mouse's back button on desktop) closes what is
// on top: a dialog, then the zoom view, then a close-up, each by its BackGestureTarget button;
// only with none of them on screen does it leave the game.
namespace BackGesture {
// The button the gesture would tap now: of the BackGestureTarget buttons laid out on screen, the
// first layer's, topmost among that layer's; null when none is on screen (the gesture leaves).
GameObject* Next(const Engine& engine, glm::vec2 screenDp);

enum class Outcome {
    Closed,  // the top layer's button was tapped
    Held,    // a layer is open but its button cannot be reached now (reason says why)
    Leaves,  // nothing is open: the host leaves the game (or the page, or full screen)
};
// The player's back gesture: taps Next's button where a finger would, if a tap there lands.
Outcome Go(Engine& engine, glm::vec2 screenDp, std::string* reason = nullptr);
}  // namespace BackGesture
