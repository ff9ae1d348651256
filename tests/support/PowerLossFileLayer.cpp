/*
 * Models a disk as two name tables, current and flushed, that share inodes, each holding its
 * current and its flushed bytes. Writing changes the current bytes, Sync copies them to the
 * flushed ones, and SyncFolder copies the name table. Calls that change the disk pass through Step
 * first, which counts them and can make them fail. AfterPowerLoss then picks one of the tables and
 * one version of the bytes.
 */
#include "support/PowerLossFileLayer.h"

PowerLossFileLayer::PowerLossFileLayer(const std::map<std::string, std::string>& files) {
    for (const auto& [name, data] : files) {
        auto inode = std::make_shared<Inode>(Inode{data, data});
        names_[name] = inode;
    }
    // This copies shared pointers, not inodes, so a later Sync is seen through both tables.
    flushedNames_ = names_;
}

bool PowerLossFileLayer::Step(const std::string& op, const std::string& path, std::string& error) {
    // With 5 steps done, CrashBeforeStep(2) sets crashAt_ to 7: two more steps pass and the third
    // fails. crashed_ then keeps every later step failing. The initial -1 never matches, as steps_
    // counts up from 0.
    if (crashed_ || steps_ == crashAt_) {
        crashed_ = true;
        error = "the power is gone";
        return false;
    }
    // A step that failIf makes fail is still counted.
    ++steps_;
    if (failIf && failIf(op, path)) {
        error = op + " " + path + ": input/output error";
        return false;
    }
    return true;
}

FileLayer::ReadResult PowerLossFileLayer::ReadFile(const std::string& path, std::size_t maxBytes,
                                                   std::string& out, std::string& error) {
    auto it = names_.find(path);
    if (it == names_.end()) return ReadResult::Missing;
    // A file of exactly maxBytes is still read. Reading changes nothing on the disk, so it takes
    // no step.
    if (it->second->data.size() > maxBytes) {
        error = path + " is too large";
        return ReadResult::Failed;
    }
    out = it->second->data;
    return ReadResult::Ok;
}

FileLayer::Kind PowerLossFileLayer::KindOf(const std::string& path) {
    return names_.count(path) != 0 ? Kind::Regular : Kind::Missing;
}

int PowerLossFileLayer::Create(const std::string& path, std::string& error) {
    if (!Step("create", path, error)) return -1;
    // For a new name the lookup inserts a null pointer, which is how the two cases below are told
    // apart.
    auto& inode = names_[path];
    if (inode) {
        inode->data.clear();  // truncated; the flushed bytes stay until the next flush
    } else {
        inode = std::make_shared<Inode>();
    }
    open_[nextHandle_] = inode;
    return nextHandle_++;
}

int PowerLossFileLayer::CreateNew(const std::string& path, std::string& error) {
    // A taken name is refused before Create, so it uses up no step.
    if (names_.count(path) != 0) {
        error = "create " + path + ": the name is taken";
        return -1;
    }
    return Create(path, error);
}

bool PowerLossFileLayer::Write(int file, std::string_view data, std::string& error) {
    if (!Step("write", "", error)) return false;
    // Handles lead to the inode, not the name, so an open file can still be written after a
    // rename.
    open_.at(file)->data.append(data);
    return true;
}

bool PowerLossFileLayer::Sync(int file, std::string& error) {
    if (!Step("sync", "", error)) return false;
    auto& inode = *open_.at(file);
    inode.flushed = inode.data;
    return true;
}

bool PowerLossFileLayer::Close(int file, std::string& error) {
    const bool ok = Step("close", "", error);
    open_.erase(file);  // a failed close still releases the handle
    return ok;
}

bool PowerLossFileLayer::Rename(const std::string& from, const std::string& to,
                                std::string& error) {
    if (!Step("rename", from, error)) return false;
    auto it = names_.find(from);
    if (it == names_.end()) {
        error = from + " does not exist";
        return false;
    }
    // The name now leads to the other inode, but flushedNames_ still holds the old one until
    // SyncFolder, so a power loss can bring the earlier file back.
    names_[to] = it->second;
    names_.erase(from);
    return true;
}

bool PowerLossFileLayer::Remove(const std::string& path, std::string& error) {
    if (!Step("remove", path, error)) return false;
    if (names_.erase(path) == 0) {
        error = path + " does not exist";
        return false;
    }
    return true;
}

bool PowerLossFileLayer::SyncFolder(const std::string& folder, std::string& error) {
    if (!Step("syncfolder", folder, error)) return false;
    flushedNames_ = names_;
    return true;
}

std::map<std::string, std::string> PowerLossFileLayer::Files() const {
    std::map<std::string, std::string> out;
    for (const auto& [name, inode] : names_) out[name] = inode->data;
    return out;
}

std::map<std::string, std::string> PowerLossFileLayer::AfterPowerLoss(
    Unflushed data, bool unflushedNamesKept) const {
    std::map<std::string, std::string> out;
    for (const auto& [name, inode] : unflushedNamesKept ? names_ : flushedNames_) {
        const std::string& now = inode->data;
        switch (data) {
            case Unflushed::Lost:
                out[name] = inode->flushed;
                break;
            case Unflushed::Torn:
                // With "old" flushed and "newer" written, Lost gives "old", Torn gives "ne" (5 / 2
                // = 2 bytes) and Kept gives "newer". A file that was never synced comes back empty
                // under Lost.
                out[name] = now == inode->flushed ? now : now.substr(0, now.size() / 2);
                break;
            case Unflushed::Kept:
                out[name] = now;
                break;
        }
    }
    return out;
}
