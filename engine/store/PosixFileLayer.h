/*
 * Declares the disk-backed file layer, which has no data members: descriptors from Create and
 * CreateNew pass through the caller to SetMode, Write, Sync and Close.
 */
#pragma once

#include "engine/store/FileLayer.h"

// The real disk, through POSIX calls.
class PosixFileLayer : public FileLayer {
  public:
    ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                        std::string& error) override;
    Kind KindOf(const std::string& path) override;
    // Create empties a regular file already at the path, while CreateNew fails if the name is
    // taken by anything.
    int Create(const std::string& path, std::string& error) override;
    int CreateNew(const std::string& path, std::string& error) override;
    bool Write(int file, std::string_view data, std::string& error) override;
    bool Sync(int file, std::string& error) override;
    bool Close(int file, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    int ModeOf(const std::string& path) override;
    bool SetMode(int file, int mode, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
};
