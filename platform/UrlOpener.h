#pragma once

#include <string>

// Hands an address to the system (the store app or the browser). Application::OpenURL checks
// the address before it gets here.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};
