#pragma once

#include <glm/vec2.hpp>

class Engine;

// The phone's back gesture or button as the game's own back: while anything is open (a dialog,
// the zoom view, a close-up) the page holds a history entry of its own, and the browser's back
// closes the top one as the back gesture does everywhere; the player stays on the page. With
// nothing open, back leaves the page as it always does.
namespace WebBackGesture {
// Before each frame's input: goes back where the player asked to, and holds the entry while
// anything is open.
void Frame(Engine& engine, glm::vec2 screenDp);
}  // namespace WebBackGesture
