#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// PNG files of bitmaps: screen captures and test pictures. Writing goes to a temporary file
// that is then renamed, so a reader never sees half a capture.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error);
bool ReadPng(const std::string& path, Bitmap& out, std::string& error);
