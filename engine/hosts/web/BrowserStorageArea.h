#pragma once

#include "engine/store/StorageArea.h"

// The page's localStorage. Bytes travel as characters 0 to 255, so the stored text is the
// store file's bytes exactly; a value someone else wrote with wider characters reads as their
// UTF-8 bytes, which the store then refuses as it refuses any foreign text.
class BrowserStorageArea : public StorageArea {
  public:
    std::optional<std::string> Read(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    bool Write(const std::string& key, const std::string& bytes, std::string& error) override;
    bool Move(const std::string& from, const std::string& to, std::string& error) override;
};
