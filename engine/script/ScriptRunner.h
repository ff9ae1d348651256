#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class HeadlessHost;

// Runs headless script commands, one per line ('#' starts a comment). A script error prints
// "script:LINE: message" to the error stream; Run then answers 2. Otherwise 0.
class ScriptRunner {
  public:
    ScriptRunner(HeadlessHost& host, std::ostream& out, std::ostream& err)
        : host_(host), out_(out), err_(err) {}

    int Run(std::istream& script);

    // Splits a line into words; "double quotes" keep spaces inside one word.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words,
                         std::string& error);

  private:
    struct ScriptError {
        std::string message;
    };

    void Execute(const std::vector<std::string>& words);
    void Print(const std::vector<std::string>& words);
    void Call(const std::vector<std::string>& words);
    void Tap(const std::string& selector);
    void TapSlot(const std::string& position);
    void Frames(long long count);
    void EndCommandFrame();

    HeadlessHost& host_;
    std::ostream& out_;
    std::ostream& err_;
};
