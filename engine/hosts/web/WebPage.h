#pragma once

#include <glm/vec4.hpp>
#include <string>

// The page around the game (web/index.html): its status line, its visibility, the safe area
// of the screen, the browser's history for the back gesture, and the sound's clock.
namespace WebPage {
void FirstFrameDrawn();
void Failed(const std::string& reason);
// The game stopped because another tab plays it now: the page says so and offers to play here.
void PlayingElsewhere();
// changed(context, hidden) when the page is hidden (another tab, the phone's home screen, the
// page left) or shown again.
void OnVisibility(void (*changed)(void*, bool hidden), void* context);
// The safe area's insets in CSS pixels (dp): left, top, right, bottom.
glm::vec4 SafeArea();
// Holds the sound's clock while the page is hidden (the music pauses with it).
void SuspendSound(bool suspended);
// The back gesture: while `open` (anything the gesture would close is on screen), the page
// holds one history entry of its own, so that the browser's back takes it instead of leaving.
// True once when the player went back from it.
bool SyncBackEntry(bool open);
// The game is drawn in another language: the page's language, title and manifest follow.
void LanguageChanged(const std::string& code);
// Goes back in the browser's history, out of the game's page.
void LeavePage();
}  // namespace WebPage
