#include "engine/store/FileReplacer.h"

bool FileReplacer::CanReplace(FileLayer& files, const std::string& path, std::string& error) {
    const FileLayer::Kind kind = files.KindOf(path);
    if (kind == FileLayer::Kind::Missing || kind == FileLayer::Kind::Regular) return true;
    error = path + " is " + FileLayer::Describe(kind) + ", not a regular file; left as it is";
    return false;
}

std::string FileReplacer::FreeTempName(const std::string& path) {
    const std::string base = path + ".tmp";
    std::string name = base;
    for (int n = 2;; ++n) {
        const FileLayer::Kind kind = files_.KindOf(name);
        if (kind == FileLayer::Kind::Missing) return name;
        // A regular file by our temporary name is what a crash in the middle of a write left.
        std::string ignored;
        if (kind == FileLayer::Kind::Regular && files_.Remove(name, ignored)) return name;
        name = base + "-" + std::to_string(n);
    }
}

bool FileReplacer::Replace(const std::string& path, std::string_view bytes, std::string& error) {
    if (!CanReplace(files_, path, error)) return false;
    const std::string temp = FreeTempName(path);
    const int oldMode = files_.ModeOf(path);
    std::string why;
    int file = files_.CreateNew(temp, why);
    if (file < 0) {
        error = path + " not written (" + why + ")";
        return false;
    }
    bool written = files_.SetMode(file, oldMode >= 0 ? oldMode : newFileMode_, why) &&
                   files_.Write(file, bytes, why) && files_.Sync(file, why);
    std::string closeError;
    // A close that fails can mean the data never reached the disk (NFS, a full quota).
    if (!files_.Close(file, closeError) && written) {
        written = false;
        why = closeError;
    }
    // Checked again at the last moment: the rename would replace a link or a device node itself.
    if (written && !CanReplace(files_, path, error)) {
        files_.Remove(temp, why);
        return false;
    }
    if (written && files_.Rename(temp, path, why)) return true;
    error = path + " not written (" + why + ")";
    std::string ignored;
    files_.Remove(temp, ignored);
    return false;
}
