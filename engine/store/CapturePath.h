#pragma once

#include <string>

class FileLayer;

// Where a screen capture named by the game is written: a relative name goes into the player's
// data folder (--data DIR, else the user's one). Empty when there is no such folder.
std::string CapturePath(const std::string& filePath, const std::string& dataDirOption);

// Whether a capture may be written at path, checked before anything is drawn: the name ends in
// ".png" and nothing but a regular file stands there (never a folder, FIFO, device, socket or
// symbolic link). False with a one-line reason; nothing at the path is touched. The writer
// (WritePng) checks again, and again right before it replaces the file.
bool CheckCaptureTarget(const std::string& path, std::string& error);
bool CheckCaptureTarget(const std::string& path, FileLayer& files, std::string& error);
