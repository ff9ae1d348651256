#pragma once

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/hosts/headless/HeadlessHost.h"
#include "platform/UrlOpener.h"

// A headless game inside the test process on the flow fixtures (tests/Scripts/Flow: Title, Main
// and Clear), played a script at a time, with a calendar clock the test moves.
class FlowSession {
  public:
    explicit FlowSession(const std::string& ads = "none", std::uint32_t seed = 0,
                         std::unique_ptr<UrlOpener> opener = nullptr);
    ~FlowSession();

    // Plays the lines and returns what they wrote to standard output; a script error fails the
    // test with its message.
    std::string Play(const std::string& script);

    // Every sound cue played since the session began, as `print sounds` lists them (which
    // only lists those since it was last asked).
    std::string AllSounds();

    HeadlessHost& host() { return *host_; }
    Engine& engine() { return host_->engine(); }
    std::chrono::system_clock::time_point clock;

  private:
    std::ostringstream sink_;
    std::unique_ptr<HeadlessHost> host_;
    std::string sounds_;
};

// The lines of some output.
std::vector<std::string> OutputLines(const std::string& out);
// The "= " answers of some output, in order.
std::vector<std::string> Answers(const std::string& out);
// How many lines of the output are exactly this one.
int CountLine(const std::string& out, const std::string& line);
// Whether some line of the output is exactly this one.
bool HasLine(const std::string& out, const std::string& line);
