#include "engine/store/FilePreferenceStore.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <utility>

namespace {

constexpr std::string_view kHeader = "hearthside preferences 1\n";
constexpr std::string_view kCrcLabel = "crc32 ";

std::uint32_t Crc32(std::string_view data) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Hex8(std::uint32_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 0xF];
    return s;
}

// Reads decimal digits up to `end` (exclusive) from text at pos, with no sign and no leading
// zeros, as the writer writes them.
bool ReadNumber(std::string_view text, std::size_t& pos, char end, std::size_t& out) {
    std::size_t stop = text.find(end, pos);
    if (stop == std::string_view::npos || stop == pos || stop - pos > 12) return false;
    std::string_view digits = text.substr(pos, stop - pos);
    if (digits.size() > 1 && digits[0] == '0') return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), out);
    pos = stop + 1;
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

}  // namespace

std::string FilePreferenceStore::Encode(const std::map<std::string, std::string>& values) {
    std::string body(kHeader);
    body += std::to_string(values.size()) + "\n";
    for (const auto& [key, value] : values) {
        body += std::to_string(key.size()) + " " + std::to_string(value.size()) + "\n";
        body += key;
        body += '\n';
        body += value;
        body += '\n';
    }
    std::string crc = Hex8(Crc32(body));
    body += kCrcLabel;
    body += crc;
    body += '\n';
    return body;
}

bool FilePreferenceStore::Decode(std::string_view text, std::map<std::string, std::string>& values,
                                 std::string& reason) {
    values.clear();
    auto refuse = [&](std::string why) {
        reason = std::move(why);
        values.clear();
        return false;
    };
    constexpr std::size_t kTrailer = kCrcLabel.size() + 8 + 1;  // 8 hex digits and "\n"
    if (text.empty()) return refuse("the file is empty");
    if (text.size() < kHeader.size() + kTrailer || text.substr(0, kHeader.size()) != kHeader)
        return refuse("not a preference store");
    std::string_view body = text.substr(0, text.size() - kTrailer);
    std::string_view trailer = text.substr(text.size() - kTrailer);
    if (trailer.substr(0, kCrcLabel.size()) != kCrcLabel || trailer.back() != '\n' ||
        trailer.substr(kCrcLabel.size(), 8) != Hex8(Crc32(body)))
        return refuse("the checksum does not match (the file is torn or damaged)");
    // The checksum matched, so what follows is what the writer wrote; it is checked all the same.
    std::size_t pos = kHeader.size(), count = 0;
    if (!ReadNumber(body, pos, '\n', count)) return refuse("bad entry count");
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t keyLength = 0, valueLength = 0;
        if (!ReadNumber(body, pos, ' ', keyLength) || !ReadNumber(body, pos, '\n', valueLength) ||
            keyLength + valueLength + 2 > body.size() - pos || body[pos + keyLength] != '\n' ||
            body[pos + keyLength + 1 + valueLength] != '\n')
            return refuse("entry " + std::to_string(i + 1) + " is malformed");
        std::string key(body.substr(pos, keyLength));
        std::string value(body.substr(pos + keyLength + 1, valueLength));
        pos += keyLength + valueLength + 2;
        if (!values.emplace(std::move(key), std::move(value)).second)
            return refuse("a key appears twice");
    }
    if (pos != body.size()) return refuse("unexpected bytes after the last entry");
    return true;
}

FilePreferenceStore::FilePreferenceStore(std::string folder, std::shared_ptr<FileLayer> files,
                                         LogSink log)
    : folder_(std::move(folder)), files_(std::move(files)), log_(std::move(log)) {
    path_ = folder_ + "/" + kFileName;
    tempPath_ = path_ + ".tmp";
    Open();
    writer_ = std::thread([this] { WriterLoop(); });
}

FilePreferenceStore::~FilePreferenceStore() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void FilePreferenceStore::Log(const std::string& text) const {
    if (log_) log_(LogLevel::Error, text);
}

std::string FilePreferenceStore::MoveAside(const std::string& path, const std::string& kind,
                                           std::string& error) {
    const std::string base = path + "." + kind + "-" + UtcStamp();
    std::string target = base;
    for (int n = 2; files_->Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (!files_->Rename(path, target, error)) return "";
    // Best effort: the rename is already done, and a lost rename only brings the file back.
    std::string ignored;
    files_->SyncFolder(folder_, ignored);
    return target;
}

void FilePreferenceStore::Open() {
    std::string error;
    // A temporary file left by an interrupted commit was never the saved state: the commit it
    // belonged to never finished, and the store file holds the last one that did.
    if (files_->Exists(tempPath_)) {
        Log(files_->Remove(tempPath_, error)
                ? "preferences: an interrupted save left " + tempPath_ + "; removed it"
                : "preferences: an interrupted save left " + tempPath_ +
                      " and it cannot be removed (" + error + ")");
    }

    std::string text, reason;
    switch (files_->ReadFile(path_, kMaxFileBytes, text, error)) {
        case FileLayer::ReadResult::Missing:
            return;
        case FileLayer::ReadResult::Ok:
            if (Decode(text, values_, reason)) return;
            break;
        case FileLayer::ReadResult::Failed:
            reason = error;
            break;
    }
    values_.clear();
    std::string aside = MoveAside(path_, "bad", error);
    if (aside.empty()) {
        // Never written over: commits fail until the file can be moved.
        badFileInPlace_ = true;
        failureReported_ = true;
        Log("preferences: " + path_ + " is unreadable (" + reason +
            ") and cannot be moved aside (" + error + "); starting empty, nothing is saved");
    } else {
        Log("preferences: " + path_ + " is unreadable (" + reason + "); kept as " + aside +
            ", starting empty");
    }
}

bool FilePreferenceStore::WriteAll(const std::string& text, std::string& error) {
    if (badFileInPlace_) {
        if (MoveAside(path_, "bad", error).empty()) return false;
        badFileInPlace_ = false;
    }
    int file = files_->Create(tempPath_, error);
    if (file < 0) return false;
    std::string ignored;
    bool ok = files_->Write(file, text, error) && files_->Sync(file, error);
    ok = files_->Close(file, ok ? error : ignored) && ok;
    if (!ok || !files_->Rename(tempPath_, path_, error)) {
        // Removed, so that the next start does not take it for an interrupted save.
        files_->Remove(tempPath_, ignored);
        return false;
    }
    return files_->SyncFolder(folder_, error);
}

void FilePreferenceStore::WriterLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (!pending_) return;  // stopping, and everything committed is written
        std::string text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool ok = WriteAll(text, error);
        lock.lock();
        writing_ = false;
        if (ok) {
            ++diskCommits_;
            writeError_.clear();
            failureReported_ = false;
        } else {
            writeError_ = error;
        }
        // A newer snapshot will be tried anyway; otherwise the next frame's commit retries.
        writeFailed_ = !ok && !pending_;
        if (!pending_) idle_.notify_all();
    }
}

void FilePreferenceStore::ReportWriteFailure() {
    std::string message;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writeError_.empty() || failureReported_) return;
        failureReported_ = true;
        message = "preferences: cannot save to " + path_ + " (" + writeError_ + "); will retry";
    }
    Log(message);
}

bool FilePreferenceStore::Dirty() const {
    return dirty_ || writeFailed_;
}

void FilePreferenceStore::Commit() {
    ReportWriteFailure();
    std::string text = Encode(values_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(text);
        writeFailed_ = false;
    }
    wake_.notify_one();
    dirty_ = false;
    ++commits_;
}

void FilePreferenceStore::WaitForDisk() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !writing_; });
    }
    ReportWriteFailure();
}

bool FilePreferenceStore::CommitAtQuit() {
    if (Dirty()) Commit();  // a failed write is tried once more
    std::string message;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !writing_; });
        if (writeError_.empty()) return true;
        failureReported_ = true;  // this line says it all
        message = "preferences: quitting without the last changes: cannot save to " + path_ + " (" +
                  writeError_ + ")";
    }
    Log(message);
    return false;
}

int FilePreferenceStore::DiskCommits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return diskCommits_;
}
