#pragma once

// The GL entry points: WebGL 2 through emscripten's GLES 3 headers on the web, libepoxy's
// loader on desktop.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
