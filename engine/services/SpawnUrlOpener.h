#pragma once

#include <string>

#include "engine/runtime/LogSink.h"
#include "platform/UrlOpener.h"

// Desktop: hands the address to xdg-open, found on PATH and started with posix_spawnp with the
// address as its one argument (no shell, so nothing in the address is ever interpreted). The
// game does not wait: the child is reaped in the background.
class SpawnUrlOpener final : public UrlOpener {
  public:
    explicit SpawnUrlOpener(LogSink log, std::string program = "xdg-open")
        : log_(std::move(log)), program_(std::move(program)) {}
    void Open(const std::string& url) override;

  private:
    LogSink log_;
    std::string program_;
};
