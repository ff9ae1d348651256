#pragma once

#include <functional>

class CanvasGroup;

// Fades a canvas group's alpha to a value over game time. A zero duration completes in the
// next tween step. Starting a new alpha tween on the same group replaces the running one.
namespace Tween {
void Alpha(CanvasGroup& group, float to, float seconds, std::function<void()> onComplete = {});
}  // namespace Tween
