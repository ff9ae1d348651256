#pragma once

// OpenGL ES 3 (WebGL 2 on the web): the browser's headers there, libepoxy's on desktop.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
