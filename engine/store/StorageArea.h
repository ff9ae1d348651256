#pragma once

#include <optional>
#include <string>

// A browser's storage of strings by key (localStorage), as the preference store sees it: a
// value is bytes, each byte one character from 0 to 255. Any call may fail (a full quota,
// storage switched off); a failed call changes nothing.
class StorageArea {
  public:
    virtual ~StorageArea() = default;
    // nullopt when the key holds nothing (or the storage cannot be read at all).
    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    // False with the browser's reason.
    virtual bool Write(const std::string& key, const std::string& bytes, std::string& error) = 0;
    // The value under `from` moves to `to`; false with the reason, leaving `from` as it was.
    virtual bool Move(const std::string& from, const std::string& to, std::string& error) = 0;
};
