/*
 * Decides where a capture goes and whether it may be written there, leaving the folder rules to
 * ResolveDataFolder and the file rules to FileReplacer.
 */
#include "engine/store/CapturePath.h"

#include <filesystem>

#include "engine/store/DataFolder.h"
#include "engine/store/FileReplacer.h"
#include "engine/store/PosixFileLayer.h"

std::string CapturePath(const std::string& filePath, const std::string& dataDirOption) {
    std::filesystem::path p(filePath);
    // An absolute path is used as given, so no data folder is looked up or created for it.
    if (p.is_absolute()) return filePath;
    std::string folder = ResolveDataFolder(dataDirOption);
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / p).string();
}

bool CheckCaptureTarget(const std::string& path, FileLayer& files, std::string& error) {
    constexpr std::string_view kSuffix = ".png";
    const std::string name = std::filesystem::path(path).filename().string();
    // The length test refuses a bare ".png"; the comparison is case-sensitive, so "a.PNG" is
    // refused too.
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) {
        error = path + " does not end in .png; a capture is written as PNG only";
        return false;
    }
    return FileReplacer::CanReplace(files, path, error);
}

bool CheckCaptureTarget(const std::string& path, std::string& error) {
    PosixFileLayer disk;
    return CheckCaptureTarget(path, disk, error);
}
