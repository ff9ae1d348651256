#include "engine/store/CapturePath.h"

#include <filesystem>

#include "engine/store/DataFolder.h"

std::string CapturePath(const std::string& filePath, const std::string& dataDirOption) {
    std::filesystem::path p(filePath);
    if (p.is_absolute()) return filePath;
    std::string folder = ResolveDataFolder(dataDirOption);
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / p).string();
}
