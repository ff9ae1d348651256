#pragma once

#include <string>
#include <string_view>

#include "engine/store/FileLayer.h"

// Writes a whole file in place of whatever regular file had the name, or none: a temporary file
// beside it, written, flushed and closed with every step checked, then renamed over it. A
// reader sees the old file or the new one, never half of it. Only a regular file is replaced:
// a folder, FIFO, device, socket or symbolic link at the name is refused and left as it is.
// A failure removes the temporary file and leaves the old file untouched. The new file keeps
// the old one's mode, or takes newFileMode; a temporary file of ours that a crash left behind
// is removed first.
class FileReplacer {
  public:
    explicit FileReplacer(FileLayer& files, int newFileMode = 0644)
        : files_(files), newFileMode_(newFileMode) {}

    bool Replace(const std::string& path, std::string_view bytes, std::string& error);
    // Whether Replace may write at path; false with a one-line reason.
    static bool CanReplace(FileLayer& files, const std::string& path, std::string& error);

  private:
    std::string FreeTempName(const std::string& path);

    FileLayer& files_;
    int newFileMode_;
};
