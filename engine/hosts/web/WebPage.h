#pragma once

#include <string>

// What the game tells the page's shell (web/index.html).
namespace WebPage {
// The first frame is drawn: the loading line goes, and the moment is noted for the benchmark.
void FirstFrameDrawn();
// The game cannot start: the shell shows the reason in place of the game.
void Failed(const std::string& reason);
// The page is being hidden or left; `commit` runs at once, before the browser may stop it.
void OnHidden(void (*commit)(void*), void* context);
}  // namespace WebPage
