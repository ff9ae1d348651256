#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"

// The pixels of the framebuffer bound for reading, top row first (GL reads bottom up), opaque.
// Captures of the window and of offscreen frames both come through here.
Bitmap ReadFramebuffer(glm::ivec2 sizePx);
