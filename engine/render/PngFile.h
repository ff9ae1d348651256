#pragma once

#include <string>

#include "engine/render/Bitmap.h"

class FileLayer;

// PNG files of bitmaps: screen captures and test pictures. The name must end in ".png", and
// only a regular file is replaced (see CheckCaptureTarget). The file is replaced whole through
// a temporary file (FileReplacer), so a reader never sees half a capture, and a failed write,
// flush or close is an error that leaves the old file as it was.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error);
bool WritePng(const std::string& path, const Bitmap& bitmap, FileLayer& files, std::string& error);
bool ReadPng(const std::string& path, Bitmap& out, std::string& error);
