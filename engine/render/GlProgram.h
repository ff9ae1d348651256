#pragma once

#include <string>

// A GL program from GLSL ES 3.00 sources (each starting "#version 300 es"); `defines` (lines
// such as "#define SURFACE\n") go in after the version line of both, so one source serves
// several variants. The driver's log is added to error when a stage or the link fails.
unsigned LinkProgram(const char* vertex, const char* fragment, const std::string& defines,
                     std::string& error);

// Lets the driver drop its shader compiler (with Mesa, its GLSL built-in library: megabytes of
// the process's memory) when a program was linked since the last call; the next link builds it
// again. Meant for the end of a frame, so that the programs a frame links share one compiler.
void ReleaseCompilerAfterLinks();
