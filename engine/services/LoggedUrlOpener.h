#pragma once

#include "platform/UrlOpener.h"

// Headless: an address is not opened but written to the log as "open URL", and kept.
class LoggedUrlOpener final : public UrlOpener {
  public:
    void Open(const std::string& url) override;
};
