#pragma once

#include <string_view>

// The primary pointer (mouse or touch) and the keys the game reads, for the current frame.
namespace Input {
bool PointerHeld();
// "Mouse X" and "Mouse Y": pointer travel this frame in units of 10 dp, right and up positive.
float GetAxis(std::string_view axis);
bool SpaceKeyDown();
}  // namespace Input
